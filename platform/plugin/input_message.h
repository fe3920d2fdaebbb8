#ifndef PLATFORM_PLUGIN_INPUT_MESSAGE_H_
#define PLATFORM_PLUGIN_INPUT_MESSAGE_H_

#include <vector>

#include <google/protobuf/descriptor.h>

#include "platform/plugin/input_enum.h"

namespace plugin {

struct InputMessage;

// The framework's view of one message field or extension, linked to the views
// of the types it refers to: Enum for an enum field, Message for a message or
// group field, Extendee for an extension. Links that do not apply stay null.
struct InputField {
  const google::protobuf::FieldDescriptor* Desc = nullptr;
  const InputEnum* Enum = nullptr;
  const InputMessage* Message = nullptr;
  const InputMessage* Extendee = nullptr;
};

// The framework's view of one declared message, with the views of what it
// declares, each in declaration order.
struct InputMessage {
  const google::protobuf::Descriptor* Desc = nullptr;
  std::vector<InputField*> Fields;
  std::vector<InputEnum*> Enums;
  std::vector<InputMessage*> Messages;
  std::vector<InputField*> Extensions;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_INPUT_MESSAGE_H_
