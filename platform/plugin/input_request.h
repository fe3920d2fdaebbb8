#ifndef PLATFORM_PLUGIN_INPUT_REQUEST_H_
#define PLATFORM_PLUGIN_INPUT_REQUEST_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <google/protobuf/arena.h>
#include <google/protobuf/compiler/plugin.pb.h>
#include <google/protobuf/descriptor.h>

#include "platform/error.h"
#include "platform/plugin/generated_file.h"
#include "platform/plugin/input_file.h"
#include "platform/plugin/view_storage.h"

namespace plugin {

// The framework's view of one request, handed to the generation callback by
// reference. The framework makes it and owns it, with every view, for at
// least the whole run. It neither copies nor moves: the views refer into it,
// to the pool's descriptors and to the decoded request's text.
//
// The order of the members carries meaning, since they are made in that
// order and destroyed in the reverse one: the arena comes before the request
// that it holds, and the request and the pool before the views, which refer
// into both. So the views go first and the arena last.
class InputRequest {
 public:
  InputRequest();
  InputRequest(const InputRequest&) = delete;
  InputRequest& operator=(const InputRequest&) = delete;

 private:
  // Holds the decoded request, whose many small parts it allocates in large
  // blocks and frees all at once.
  google::protobuf::Arena arena_;

 public:
  // The decoded request, on the arena above.
  google::protobuf::compiler::CodeGeneratorRequest& Request;
  // One view per file descriptor of the request, in request order.
  std::vector<InputFile*> Files;
  // The same views by the file names of the request, whose text the keys are.
  std::unordered_map<std::string_view, InputFile*> FilesByName;
  // Sent in the response only when not 0.
  uint64_t SupportedFeatures = 0;
  // The error to report in the response; the callback's error when it
  // returns one and none is recorded yet.
  std::optional<platform::Error> RecordedError;
  // Files registered during the callback, in the order of registration.
  std::vector<GeneratedFile> GeneratedFiles;

  // The built descriptors of the request's files. The pool holds no source
  // info; the views carry what is read of it.
  google::protobuf::DescriptorPool Pool;
  // The views behind Files.
  ViewStorage Views;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_INPUT_REQUEST_H_
