#ifndef PLATFORM_PLUGIN_INPUT_REQUEST_H_
#define PLATFORM_PLUGIN_INPUT_REQUEST_H_

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <google/protobuf/compiler/plugin.pb.h>

#include "platform/error.h"
#include "platform/plugin/generated_file.h"
#include "platform/plugin/input_file.h"

namespace plugin {

// The framework's view of one request, handed to the generation callback by
// reference. The framework makes it and owns it, with every view, until the
// process ends.
class InputRequest {
 public:
  google::protobuf::compiler::CodeGeneratorRequest Request;
  // One view per file descriptor of the request, in request order.
  std::vector<InputFile*> Files;
  std::unordered_map<std::string, InputFile*> FilesByName;
  // Sent in the response only when not 0.
  uint64_t SupportedFeatures = 0;
  // The error to report in the response; the callback's error when it
  // returns one and none is recorded yet.
  std::optional<platform::Error> RecordedError;
  // Files registered during the callback, in the order of registration.
  std::vector<GeneratedFile> GeneratedFiles;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_INPUT_REQUEST_H_
