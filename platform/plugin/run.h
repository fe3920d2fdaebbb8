#ifndef PLATFORM_PLUGIN_RUN_H_
#define PLATFORM_PLUGIN_RUN_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/error.h"
#include "platform/plugin/input_request.h"

namespace plugin {

// The program's own work on one request; its error travels in the response.
using GenerateFunc = std::function<platform::Status(InputRequest&)>;

// The streams a run uses in place of the process's own.
struct RunStreams {
  // Reads all of standard input into the string.
  std::function<std::error_code(std::string*)> read_input;
  // Writes all the bytes to standard output.
  std::function<std::error_code(std::string_view)> write_output;
  // Writes to standard error.
  std::function<void(std::string_view)> write_error;
};

// Serves one request: refuses any argument after the program path args[0],
// reads and decodes the request, applies its parameter string, settles every
// file's package, calls `generate` once and writes the encoded response.
// A failure writes one report, "<program>: <text>\n", to standard error and
// nothing to standard output, and gives 1; success gives 0. The request and
// its views are freed before Run returns.
int Run(const std::vector<std::string>& args, const RunStreams& streams,
        const GenerateFunc& generate);

// Run on `request`, which must be newly made; the decoded request and its
// views stay in it after the run, for the caller to free or not.
int RunOn(InputRequest& request, const std::vector<std::string>& args, const RunStreams& streams,
          const GenerateFunc& generate);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_RUN_H_
