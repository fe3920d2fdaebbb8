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
#include <system_error>

#include "platform/plugin/run.h"
#include "plugins/js/cmd/generate.h"

namespace {

constexpr std::string_view kProgram = "protoc-gen-quorvel";
constexpr char kParameterTag = (2 << 3) | 2;  // field 2, length-delimited

void AppendVarint(uint64_t value, std::string* bytes) {
  while (value >= 0x80) {
    *bytes += static_cast<char>((value & 0x7f) | 0x80);
    value >>= 7;
  }
  *bytes += static_cast<char>(value);
}

std::string StandardInput(std::string_view input) {
  if (input.empty()) return {};
  const size_t length =
      std::min<size_t>(static_cast<uint8_t>(input[0]), input.size() - 1);
  const std::string_view parameter = input.substr(1, length);
  std::string bytes(input.substr(1 + length));
  if (!parameter.empty()) {
    bytes += kParameterTag;
    AppendVarint(parameter.size(), &bytes);
    bytes.append(parameter);
  }
  return bytes;
}

// What a run did with its output streams.
struct Observed {
  int output_writes = 0;
  bool output_decodes = false;
  int reports = 0;
  std::string report;
};

bool IsOneReport(const Observed& seen) {
  const std::string prefix = std::string(kProgram) + ": ";
  return seen.reports == 1 && seen.report.size() > prefix.size() + 1 &&
         seen.report.starts_with(prefix) && seen.report.ends_with('\n');
}

bool IsSound(int status, const Observed& seen) {
  switch (status) {
    case 0:
      return seen.reports == 0 && seen.output_writes == 1 && seen.output_decodes;
    case 1:
      return seen.output_writes == 0 && IsOneReport(seen);
    default:
      return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Observed seen;
  const plugin::RunStreams streams{
      .read_input =
          [&](std::string* bytes) {
            *bytes += StandardInput(input);
            return std::error_code();
          },
      .write_output =
          [&](std::string_view bytes) {
            ++seen.output_writes;
            google::protobuf::compiler::CodeGeneratorResponse response;
            seen.output_decodes =
                response.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
            return std::error_code();
          },
      .write_error =
          [&](std::string_view text) {
            ++seen.reports;
            seen.report = text;
          },
  };
  const int status = plugin::Run({std::string(kProgram)}, streams, [](plugin::InputRequest& request) {
    return cmd::GenerateTracingTo(request, [](std::string_view) {});
  });
  if (!IsSound(status, seen)) {
    std::fprintf(stderr, "unsound run: status %d, %d output writes (decodes: %d), %d reports: %s\n",
                 status, seen.output_writes, seen.output_decodes, seen.reports,
                 seen.report.c_str());
    std::abort();
  }
  return 0;
}
