#include "platform/plugin/wire/request_decoding.h"

#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace plugin {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The first required field not set, or null; depth first: a
// message's own fields in declaration order before those of the messages it
// holds. Nesting is bounded by the decoder's recursion limit.
const FieldDescriptor* FirstMissingRequiredField(const Message& message) {
  const google::protobuf::Descriptor& type = *message.GetDescriptor();
  const google::protobuf::Reflection& reflection = *message.GetReflection();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor* field = type.field(i);
    if (field->is_required() && !reflection.HasField(message, field)) return field;
  }
  std::vector<const FieldDescriptor*> set_fields;
  reflection.ListFields(message, &set_fields);
  for (const FieldDescriptor* field : set_fields) {
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
    if (field->is_repeated()) {
      for (int i = 0; i < reflection.FieldSize(message, field); ++i) {
        const Message& element = reflection.GetRepeatedMessage(message, field, i);
        if (const FieldDescriptor* missing = FirstMissingRequiredField(element)) return missing;
      }
    } else if (const FieldDescriptor* missing =
                   FirstMissingRequiredField(reflection.GetMessage(message, field))) {
      return missing;
    }
  }
  return nullptr;
}

}  // namespace

platform::Error RequiredFieldNotSet(const Message& message, const FieldDescriptor* missing) {
  std::string name;
  if (missing != nullptr) {
    name = missing->full_name();
  } else {
    std::vector<std::string> reported;
    message.FindInitializationErrors(&reported);
    name = reported.empty() ? message.GetTypeName() : reported.front();
  }
  return platform::Error{"proto: required field " + name + " not set"};
}

platform::Status DecodeRequest(const std::string& bytes,
                               google::protobuf::compiler::CodeGeneratorRequest* request) {
  if (!request->ParsePartialFromString(bytes)) {
    return platform::Error{"proto: cannot parse invalid wire-format data"};
  }
  // The generated check is fast; the walk only names the field.
  if (request->IsInitialized()) return std::nullopt;
  return RequiredFieldNotSet(*request, FirstMissingRequiredField(*request));
}

}  // namespace plugin
