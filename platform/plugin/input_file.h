#ifndef PLATFORM_PLUGIN_INPUT_FILE_H_
#define PLATFORM_PLUGIN_INPUT_FILE_H_

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include "platform/plugin/input_enum.h"
#include "platform/plugin/input_message.h"
#include "platform/plugin/input_service.h"

namespace plugin {

// The framework's view of one file of the request, files that are only
// imported included. The framework owns every view; views never move.
struct InputFile {
  const google::protobuf::FileDescriptor* Desc = nullptr;
  const google::protobuf::FileDescriptorProto* Proto = nullptr;
  std::string PackagePath;
  std::string PackageName;
  bool Generate = false;  // marked for generation
  // The output-name prefix of files generated for this file.
  std::string GeneratedFilenamePrefix;
  // Top-level declarations, in declaration order.
  std::vector<InputEnum*> Enums;
  std::vector<InputMessage*> Messages;
  std::vector<InputField*> Extensions;
  std::vector<InputService*> Services;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_INPUT_FILE_H_
