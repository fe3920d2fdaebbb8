#ifndef PLATFORM_PLUGIN_INPUT_ENUM_H_
#define PLATFORM_PLUGIN_INPUT_ENUM_H_

#include <google/protobuf/descriptor.h>

namespace plugin {

// The framework's view of one declared enum.
struct InputEnum {
  const google::protobuf::EnumDescriptor* Desc = nullptr;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_INPUT_ENUM_H_
