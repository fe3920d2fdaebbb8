#ifndef PLUGINS_JS_CMD_GENERATE_H_
#define PLUGINS_JS_CMD_GENERATE_H_

#include <functional>
#include <optional>
#include <string_view>

#include "platform/error.h"
#include "platform/plugin/input_request.h"

namespace cmd {

// Takes each service trace whole, one call per trace.
using TraceSink = std::function<void(std::string_view trace)>;

// The generation callback. Visits the request's files in request order and,
// for each one marked for generation, makes its file generator, writes the
// text form of each of its services whole to standard error, and has the
// generator absorb a copy of a new client partial. A trace write that fails
// for good drops the rest of that trace unreported, and a standard error
// whose reader has gone raises no broken-pipe signal. Always succeeds.
platform::Status Generate(plugin::InputRequest& request);

// Generate with the traces handed to sink instead; an empty sink drops them.
platform::Status GenerateTracingTo(plugin::InputRequest& request, const TraceSink& sink);

}  // namespace cmd

#endif  // PLUGINS_JS_CMD_GENERATE_H_
