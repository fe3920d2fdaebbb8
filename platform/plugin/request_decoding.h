#ifndef PLATFORM_PLUGIN_REQUEST_DECODING_H_
#define PLATFORM_PLUGIN_REQUEST_DECODING_H_

#include <optional>
#include <string>

#include <google/protobuf/compiler/plugin.pb.h>

#include "platform/error.h"

namespace plugin {

// Decodes `bytes` as one request into *request; empty bytes are an empty
// request and undeclared fields are kept as unknown. Fails on invalid wire
// format and on a required field left unset anywhere in the request.
std::optional<platform::Error> DecodeRequest(
    const std::string& bytes, google::protobuf::compiler::CodeGeneratorRequest* request);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_REQUEST_DECODING_H_
