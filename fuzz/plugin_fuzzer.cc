// libFuzzer target: one in-process run of the plugin with the real
// generation callback, its service traces formed and dropped.
//
// An input is a byte n, up to n bytes of parameter string, then the bytes of
// standard input. A non-empty parameter is appended to standard input as an
// encoded `parameter` field, which, coming last, is the one the request
// decodes with. Every byte string is an input.
//
// A run must give 0 with no report and one write of a response that decodes,
// or 1 with one report "protoc-gen-quorvel: <text>\n" and no write to
// standard output. Anything else aborts.

#include <google/protobuf/compiler/plugin.pb.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/plugin/run.h"
#include "plugins/js/cmd/generate.h"
#include "tests/support/memory_streams.h"

namespace {

constexpr std::string_view kProgram = "protoc-gen-quorvel";

std::string StandardInput(std::string_view input) {
  if (input.empty()) return {};
  const size_t length = std::min<size_t>(static_cast<uint8_t>(input[0]), input.size() - 1);
  const std::string_view parameter = input.substr(1, length);
  std::string bytes(input.substr(1 + length));
  if (!parameter.empty()) {
    google::protobuf::compiler::CodeGeneratorRequest last;
    last.set_parameter(std::string(parameter));
    bytes += last.SerializeAsString();
  }
  return bytes;
}

bool IsOneReport(const testsupport::MemoryStreams& seen) {
  const std::string prefix = std::string(kProgram) + ": ";
  return seen.reports == 1 && seen.errors.size() > prefix.size() + 1 &&
         seen.errors.starts_with(prefix) && seen.errors.ends_with('\n');
}

bool OutputDecodes(const testsupport::MemoryStreams& seen) {
  google::protobuf::compiler::CodeGeneratorResponse response;
  return response.ParseFromString(seen.output);
}

bool IsSound(int status, const testsupport::MemoryStreams& seen) {
  switch (status) {
    case 0:
      return seen.reports == 0 && seen.writes == 1 && OutputDecodes(seen);
    case 1:
      return seen.writes == 0 && IsOneReport(seen);
    default:
      return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  testsupport::MemoryStreams seen(StandardInput(input));
  const int status =
      plugin::Run({std::string(kProgram)}, seen.Streams(), [](plugin::InputRequest& request) {
        return cmd::GenerateTracingTo(request, [](std::string_view) {});
      });
  if (!IsSound(status, seen)) {
    std::fprintf(stderr, "unsound run: status %d, %d output writes (decodes: %d), %d reports: %s\n",
                 status, seen.writes, OutputDecodes(seen), seen.reports, seen.errors.c_str());
    std::abort();
  }
  return 0;
}
