/*
 * Turns the file protos of a request into linked views, one file at a time in request order. Each
 * file gets a descriptor in the request's pool, then a tree of views made from that descriptor,
 * and is then indexed and linked, so it can refer to its own types and to those of files before
 * it. The views live in the request's storage and point into its pool and protos, which must
 * therefore stay in place while the views are in use. Files to generate are marked last, once
 * every file has its view.
 */
#include "platform/plugin/views/file_views.h"

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/plugin/views/camel_case.h"
#include "platform/plugin/views/file_descriptor_builder.h"
#include "platform/plugin/views/view_index.h"
#include "platform/quote.h"

namespace plugin {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;
using google::protobuf::ServiceDescriptor;
using google::protobuf::SourceCodeInfo;

// A source path gives a field number and then a position, so {6, 0} stands for the first service
// of a file.
constexpr int32_t kServicePathField = FileDescriptorProto::kServiceFieldNumber;

InputEnum* MakeEnum(ViewStorage& views, const EnumDescriptor& desc) {
  InputEnum& view = views.New<InputEnum>();
  view.Desc = &desc;
  return &view;
}

// Sets the descriptor alone. Links to enum, message and extendee views wait until the whole file
// has views, since a field may refer to a type declared after it.
InputField* MakeField(ViewStorage& views, const FieldDescriptor& desc) {
  InputField& view = views.New<InputField>();
  view.Desc = &desc;
  return &view;
}

// Calls itself for nested messages. The reference to view stays good while further views are made,
// because the storage does not move them.
InputMessage* MakeMessage(ViewStorage& views, const Descriptor& desc) {
  InputMessage& view = views.New<InputMessage>();
  view.Desc = &desc;
  view.Fields.reserve(desc.field_count());
  for (int i = 0; i < desc.field_count(); ++i) {
    view.Fields.push_back(MakeField(views, *desc.field(i)));
  }
  view.Enums.reserve(desc.enum_type_count());
  for (int i = 0; i < desc.enum_type_count(); ++i) {
    view.Enums.push_back(MakeEnum(views, *desc.enum_type(i)));
  }
  view.Messages.reserve(desc.nested_type_count());
  for (int i = 0; i < desc.nested_type_count(); ++i) {
    view.Messages.push_back(MakeMessage(views, *desc.nested_type(i)));
  }
  view.Extensions.reserve(desc.extension_count());
  for (int i = 0; i < desc.extension_count(); ++i) {
    view.Extensions.push_back(MakeField(views, *desc.extension(i)));
  }
  return &view;
}

// The first source location of each service of the file, by the service's
// position; null where there is none.
std::vector<const SourceCodeInfo::Location*> ServiceLocations(const FileDescriptorProto& proto) {
  std::vector<const SourceCodeInfo::Location*> first(proto.service_size());
  size_t missing = first.size();
  for (const SourceCodeInfo::Location& location : proto.source_code_info().location()) {
    // Ends the scan as soon as each service has its location, which for a file without services is
    // at once.
    if (missing == 0) break;
    // A longer path such as {6, 0, 2, 0} belongs to something inside the service, here a method,
    // and {6} to the services as a whole.
    if (location.path_size() != 2 || location.path(0) != kServicePathField) {
      continue;
    }
    const int32_t index = location.path(1);
    // The index comes from the request, so it may lie outside the file's services. A filled slot
    // is left alone, which makes the first location win.
    if (index < 0 || index >= proto.service_size() || first[index] != nullptr) {
      continue;
    }
    first[index] = &location;
    --missing;
  }
  return first;
}

// The result refers to the location's strings without copying them. A service without a location
// gets empty comments.
CommentSet CommentsOf(const SourceCodeInfo::Location* location) {
  if (location == nullptr) return {};
  return {
      {location->leading_detached_comments().begin(), location->leading_detached_comments().end()},
      location->leading_comments(),
      location->trailing_comments()};
}

// The view keeps file_name as a reference to the caller's text, so MakeFile passes the name held
// by the proto and not a temporary.
InputService* MakeService(ViewStorage& views, const ServiceDescriptor& desc,
                          std::string_view file_name, const SourceCodeInfo::Location* location) {
  InputService& view = views.New<InputService>();
  view.Desc = &desc;
  view.CamelName = UpperCamelCase(desc.name());
  view.Methods.reserve(desc.method_count());
  for (int i = 0; i < desc.method_count(); ++i) {
    InputMethod& method = views.New<InputMethod>();
    method.Desc = desc.method(i);
    method.Parent = &view;
    view.Methods.push_back(&method);
  }
  view.Location = {file_name, {kServicePathField, desc.index()}};
  view.Comments = CommentsOf(location);
  return &view;
}

InputFile& MakeFile(ViewStorage& views, const FileDescriptor& desc,
                    const FileDescriptorProto& proto, FilePackage package) {
  InputFile& view = views.New<InputFile>();
  view.Desc = &desc;
  view.Proto = &proto;
  view.PackagePath = std::move(package.PackagePath);
  view.PackageName = std::move(package.PackageName);
  view.GeneratedFilenamePrefix = std::move(package.GeneratedFilenamePrefix);
  view.Enums.reserve(desc.enum_type_count());
  for (int i = 0; i < desc.enum_type_count(); ++i) {
    view.Enums.push_back(MakeEnum(views, *desc.enum_type(i)));
  }
  view.Messages.reserve(desc.message_type_count());
  for (int i = 0; i < desc.message_type_count(); ++i) {
    view.Messages.push_back(MakeMessage(views, *desc.message_type(i)));
  }
  view.Extensions.reserve(desc.extension_count());
  for (int i = 0; i < desc.extension_count(); ++i) {
    view.Extensions.push_back(MakeField(views, *desc.extension(i)));
  }
  // Read from proto and not from desc, because the pool builds the descriptor while the source
  // info is set aside.
  const auto locations = ServiceLocations(proto);
  view.Services.reserve(desc.service_count());
  for (int i = 0; i < desc.service_count(); ++i) {
    view.Services.push_back(MakeService(views, *desc.service(i), proto.name(), locations[i]));
  }
  return view;
}

platform::Status MarkFilesToGenerate(InputRequest& request) {
  for (const std::string& name : request.Request.file_to_generate()) {
    const auto file = request.FilesByName.find(name);
    if (file == request.FilesByName.end()) {
      return platform::Error{"no descriptor for generated file: " + name};
    }
    file->second->Generate = true;
  }
  return std::nullopt;
}

}  // namespace

platform::Status BuildFileViews(InputRequest& request, std::vector<FilePackage> packages) {
  auto& protos = *request.Request.mutable_proto_file();
  assert(packages.size() == static_cast<size_t>(protos.size()));
  FileDescriptorBuilder builder(request.Pool);
  ViewIndex index;
  request.Files.reserve(protos.size());
  request.FilesByName.reserve(protos.size());
  for (int i = 0; i < protos.size(); ++i) {
    FileDescriptorProto& proto = protos[i];
    // Checked before the build, so that a repeated name gets this text whatever the pool would
    // make of it.
    if (request.FilesByName.contains(proto.name())) {
      return platform::Error{"duplicate file name: " + platform::Quote(proto.name())};
    }
    const FileDescriptor* desc = nullptr;
    if (auto error = builder.Build(proto, &desc)) return error;
    InputFile& file = MakeFile(request.Views, *desc, proto, std::move(packages[i]));
    // The file enters the index before it is linked, because its fields and methods may refer to
    // types of the same file.
    index.Add(file);
    // A file that fails to link is not listed, though Files and FilesByName keep the files
    // finished before it.
    if (auto error = index.Link(file)) return error;
    request.Files.push_back(&file);
    request.FilesByName.emplace(proto.name(), &file);
  }
  return MarkFilesToGenerate(request);
}

}  // namespace plugin
