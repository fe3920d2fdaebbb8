/*
 * Resolves the type references of input views, turning descriptors into pointers to the views that
 * stand for them. Add records a file under its descriptor, Find goes from a message or enum
 * descriptor to its view, and Link uses Find to fill in fields, extensions and methods. Every file
 * whose types are referred to, the linked one included, must be added before Link runs.
 */
#include "platform/plugin/views/view_index.h"

#include <string>

namespace plugin {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;

// Gives texts such as "field p.M.f: no descriptor for enum p.E".
platform::Error NoView(const char* referrer, const std::string& referrer_name, const char* kind,
                       const std::string& type_name) {
  return {std::string(referrer) + " " + referrer_name + ": no descriptor for " + kind + " " +
          type_name};
}

}  // namespace

// Keeps the address of file, so the view must stay in place while the index is used.
void ViewIndex::Add(const InputFile& file) { files_.emplace(file.Desc, &file); }

// Climbs to the outermost message, finds its file, then indexes back down: p.M.Inner is looked up
// through p.M. index() is the position within the direct parent, so Messages must follow
// declaration order, with the entry types of map fields included.
const InputMessage* ViewIndex::Find(const Descriptor& message) const {
  if (const Descriptor* parent = message.containing_type()) {
    const InputMessage* parent_view = Find(*parent);
    return parent_view == nullptr ? nullptr : parent_view->Messages[message.index()];
  }
  const auto file = files_.find(message.file());
  return file == files_.end() ? nullptr : file->second->Messages[message.index()];
}

const InputEnum* ViewIndex::Find(const EnumDescriptor& enum_type) const {
  if (const Descriptor* parent = enum_type.containing_type()) {
    const InputMessage* parent_view = Find(*parent);
    return parent_view == nullptr ? nullptr : parent_view->Enums[enum_type.index()];
  }
  const auto file = files_.find(enum_type.file());
  return file == files_.end() ? nullptr : file->second->Enums[enum_type.index()];
}

// Stops at the first reference without a view; links set before that remain set.
platform::Status ViewIndex::Link(InputFile& file) const {
  for (InputMessage* message : file.Messages) {
    if (auto error = LinkMessage(*message)) return error;
  }
  for (InputField* extension : file.Extensions) {
    if (auto error = LinkField(*extension)) return error;
  }
  for (InputService* service : file.Services) {
    for (InputMethod* method : service->Methods) {
      if (auto error = LinkMethod(*method)) return error;
    }
  }
  return std::nullopt;
}

platform::Status ViewIndex::LinkMessage(InputMessage& message) const {
  for (InputField* field : message.Fields) {
    if (auto error = LinkField(*field)) return error;
  }
  for (InputMessage* nested : message.Messages) {
    if (auto error = LinkMessage(*nested)) return error;
  }
  for (InputField* extension : message.Extensions) {
    if (auto error = LinkField(*extension)) return error;
  }
  return std::nullopt;
}

// A scalar field has neither an enum nor a message type, so both pointers are left as they were.
platform::Status ViewIndex::LinkField(InputField& field) const {
  const google::protobuf::FieldDescriptor& desc = *field.Desc;
  if (const EnumDescriptor* enum_type = desc.enum_type()) {
    field.Enum = Find(*enum_type);
    if (field.Enum == nullptr) {
      return NoView("field", desc.full_name(), "enum", enum_type->full_name());
    }
  } else if (const Descriptor* message = desc.message_type()) {
    field.Message = Find(*message);
    if (field.Message == nullptr) {
      return NoView("field", desc.full_name(), "type", message->full_name());
    }
  }
  if (desc.is_extension()) {
    // For an extension, containing_type() is the message it extends, not the one it is declared
    // in.
    const Descriptor& extendee = *desc.containing_type();
    field.Extendee = Find(extendee);
    if (field.Extendee == nullptr) {
      return NoView("field", desc.full_name(), "type", extendee.full_name());
    }
  }
  return std::nullopt;
}

platform::Status ViewIndex::LinkMethod(InputMethod& method) const {
  const google::protobuf::MethodDescriptor& desc = *method.Desc;
  method.Input = Find(*desc.input_type());
  if (method.Input == nullptr) {
    return NoView("method", desc.full_name(), "type", desc.input_type()->full_name());
  }
  method.Output = Find(*desc.output_type());
  if (method.Output == nullptr) {
    return NoView("method", desc.full_name(), "type", desc.output_type()->full_name());
  }
  return std::nullopt;
}

}  // namespace plugin
