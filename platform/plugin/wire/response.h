#ifndef PLATFORM_PLUGIN_WIRE_RESPONSE_H_
#define PLATFORM_PLUGIN_WIRE_RESPONSE_H_

#include <optional>
#include <string>
#include <string_view>

#include <google/protobuf/compiler/plugin.pb.h>

#include "platform/error.h"
#include "platform/plugin/input_request.h"

namespace plugin {

// The response to the request after the callback: the recorded error alone;
// else the generated files in order, each name less the module prefix and
// "/" when the module prefix is not empty (a name without that beginning
// turns the response into that error alone), and the supported features
// when not 0.
google::protobuf::compiler::CodeGeneratorResponse BuildResponse(const InputRequest& request,
                                                                std::string_view module);

// Encodes the response into *bytes; an empty response gives no bytes.
platform::Status EncodeResponse(const google::protobuf::compiler::CodeGeneratorResponse& response,
                                std::string* bytes);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_WIRE_RESPONSE_H_
