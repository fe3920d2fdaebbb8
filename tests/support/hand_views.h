/*
 * Turns .proto text or text-format descriptors into linked views without running the framework's
 * view builder. Each file is parsed to a FileDescriptorProto, stored in the request, built into a
 * descriptor by the pool, and then wrapped in a file view whose services and methods are filled in
 * from that descriptor. The views hold plain pointers into the request, the pool and the deques,
 * so they are valid only while the HandViews object lives.
 */
#ifndef TESTS_SUPPORT_HAND_VIEWS_H_
#define TESTS_SUPPORT_HAND_VIEWS_H_

#include <google/protobuf/compiler/parser.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/plugin/input_file.h"
#include "platform/plugin/input_request.h"
#include "platform/plugin/input_service.h"
#include "platform/plugin/views/camel_case.h"

namespace testsupport {

// A request whose file, service and method views are built by hand from
// .proto texts, for tests of code that reads the views. Files are added in
// request order, each after the files it imports; the views never move.
class HandViews {
 public:
  // Parses text as the .proto file name and adds it.
  plugin::InputFile& AddProtoText(const std::string& name, std::string_view text, bool generate) {
    google::protobuf::FileDescriptorProto proto;
    google::protobuf::io::ArrayInputStream input(text.data(), static_cast<int>(text.size()));
    FailOnError errors;
    google::protobuf::io::Tokenizer tokenizer(&input, &errors);
    google::protobuf::compiler::Parser parser;
    parser.RecordErrorsTo(&errors);
    EXPECT_TRUE(parser.Parse(&tokenizer, &proto)) << name;
    // The parser does not set the file's name, yet imports are resolved by it and FilesByName is
    // keyed by it.
    proto.set_name(name);
    return AddProto(std::move(proto), generate);
  }

  // Adds a file given as a FileDescriptorProto in text format.
  plugin::InputFile& AddTextFormat(std::string_view text, bool generate) {
    google::protobuf::FileDescriptorProto proto;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(std::string(text), &proto));
    return AddProto(std::move(proto), generate);
  }

  plugin::InputRequest& Request() { return request_; }

 private:
  struct FailOnError : google::protobuf::io::ErrorCollector {
    void AddError(int line, int column, const std::string& message) override {
      // The failure is recorded without stopping the test. Protobuf counts lines and columns from
      // zero, so an error at the very start shows as 0:0.
      ADD_FAILURE() << line << ":" << column << ": " << message;
    }
    void AddWarning(int, int, const std::string&) override {}
  };

  plugin::InputFile& AddProto(google::protobuf::FileDescriptorProto proto, bool generate) {
    // The views point at this stored copy, which stays in place as more files are added because a
    // repeated message field keeps its elements on the heap.
    const google::protobuf::FileDescriptorProto& kept = *request_.Request.add_proto_file() =
        std::move(proto);
    if (generate) request_.Request.add_file_to_generate(kept.name());
    // BuildFile finds imports only among files already in this pool, and returns null when the
    // file is not valid.
    const google::protobuf::FileDescriptor* desc = pool_.BuildFile(kept);
    EXPECT_NE(desc, nullptr) << kept.name();

    plugin::InputFile& file = files_.emplace_back();
    file.Desc = desc;
    file.Proto = &kept;
    file.Generate = generate;
    // The expectation above does not return, so a null descriptor gets this far; the file is then
    // still listed, with no services.
    for (int i = 0; desc != nullptr && i < desc->service_count(); ++i) {
      file.Services.push_back(&AddService(kept, *desc->service(i)));
    }
    request_.Files.push_back(&file);
    request_.FilesByName[kept.name()] = &file;
    return file;
  }

  plugin::InputService& AddService(const google::protobuf::FileDescriptorProto& proto,
                                   const google::protobuf::ServiceDescriptor& desc) {
    plugin::InputService& service = services_.emplace_back();
    service.Desc = &desc;
    service.CamelName = plugin::UpperCamelCase(desc.name());
    for (int i = 0; i < desc.method_count(); ++i) {
      plugin::InputMethod& method = methods_.emplace_back();
      method.Desc = desc.method(i);
      method.Parent = &service;
      service.Methods.push_back(&method);
    }
    service.Location.SourceFile = proto.name();
    // The path that source info uses for a service: the field number of `service` in
    // FileDescriptorProto, which is 6, then the index, so the second service has {6, 1}.
    service.Location.Path = {google::protobuf::FileDescriptorProto::kServiceFieldNumber,
                             desc.index()};
    for (const auto& location : proto.source_code_info().location()) {
      // Whole paths are compared, so {6, 1, 2, 0}, the first method of that service, does not
      // match. Without a match the comments stay as they were.
      if (std::vector<int32_t>(location.path().begin(), location.path().end()) !=
          service.Location.Path) {
        continue;
      }
      service.Comments.LeadingDetached.assign(location.leading_detached_comments().begin(),
                                              location.leading_detached_comments().end());
      service.Comments.Leading = location.leading_comments();
      service.Comments.Trailing = location.trailing_comments();
      break;
    }
    return service;
  }

  google::protobuf::DescriptorPool pool_;
  plugin::InputRequest request_;
  // Growing a deque at its end leaves references to its elements valid, which the pointers between
  // files, services and methods rely on; a vector would break them.
  std::deque<plugin::InputFile> files_;
  std::deque<plugin::InputService> services_;
  std::deque<plugin::InputMethod> methods_;
};

}  // namespace testsupport

#endif  // TESTS_SUPPORT_HAND_VIEWS_H_
