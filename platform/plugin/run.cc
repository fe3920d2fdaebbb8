#include "platform/plugin/run.h"

#include <google/protobuf/stubs/logging.h>

#include <utility>

#include "platform/plugin/settings/file_packages.h"
#include "platform/plugin/settings/parameter.h"
#include "platform/plugin/settings/run_settings.h"
#include "platform/plugin/views/file_views.h"
#include "platform/plugin/wire/request_decoding.h"
#include "platform/plugin/wire/response.h"
#include "platform/quote.h"
#include "platform/slash_path.h"

namespace plugin {
namespace {

// Used for reports when the argument list is empty and so holds no path to take a name from.
constexpr std::string_view kDefaultProgramName = "protoc-gen-quorvel";

std::string ProgramName(const std::vector<std::string>& args) {
  return args.empty() ? std::string(kDefaultProgramName) : platform::Base(args[0]);
}

platform::Status ReadRequest(const RunStreams& streams, InputRequest* request) {
  std::string input;
  if (const std::error_code error = streams.read_input(&input)) {
    return platform::Error{"read /dev/stdin: " + error.message()};
  }
  return DecodeRequest(input, &request->Request);
}

platform::Status Serve(InputRequest& request, const std::vector<std::string>& args,
                       const RunStreams& streams, const GenerateFunc& generate) {
  if (args.size() > 1) {
    return platform::Error{"unknown argument " + platform::Quote(args[1]) +
                           " (this program should be run by protoc, not directly)"};
  }
  if (auto error = ReadRequest(streams, &request)) return error;
  RunSettings settings;
  if (auto error = ParseParameter(request.Request.parameter(), &settings)) return error;
  std::vector<FilePackage> packages;
  if (auto error = SettleFilePackages(request.Request, settings, &packages)) return error;
  if (auto error = BuildFileViews(request, std::move(packages))) return error;

  if (auto error = generate(request); error && !request.RecordedError) {
    request.RecordedError = std::move(error);
  }

  std::string output;
  if (auto error = EncodeResponse(BuildResponse(request, settings.module), &output)) {
    return error;
  }
  if (const std::error_code error = streams.write_output(output)) {
    return platform::Error{"write /dev/stdout: " + error.message()};
  }
  return std::nullopt;
}

}  // namespace

int Run(const std::vector<std::string>& args, const RunStreams& streams,
        const GenerateFunc& generate) {
  InputRequest request;
  return RunOn(request, args, streams, generate);
}

int RunOn(InputRequest& request, const std::vector<std::string>& args, const RunStreams& streams,
          const GenerateFunc& generate) {
  // The library's own diagnostics (such as invalid UTF-8 in string fields)
  // would add to the one report standard error may carry.
  const google::protobuf::LogSilencer silence_library;
  const platform::Status error = Serve(request, args, streams, generate);
  if (!error) return 0;
  streams.write_error(ProgramName(args) + ": " + error->text + "\n");
  return 1;
}

}  // namespace plugin
