#include "platform/plugin/input_request.h"

namespace plugin {
namespace {

// Blocks of up to 1 MiB: a large request fills few of them.
google::protobuf::ArenaOptions RequestArenaOptions() {
  google::protobuf::ArenaOptions options;
  options.max_block_size = size_t{1} << 20;
  return options;
}

}  // namespace

InputRequest::InputRequest()
    : arena_(RequestArenaOptions()),
      Request(
          *google::protobuf::Arena::CreateMessage<google::protobuf::compiler::CodeGeneratorRequest>(
              &arena_)) {}

}  // namespace plugin
