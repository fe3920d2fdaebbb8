#ifndef PLATFORM_PLUGIN_WIRE_REQUEST_DECODING_H_
#define PLATFORM_PLUGIN_WIRE_REQUEST_DECODING_H_

#include <optional>
#include <string>

#include <google/protobuf/compiler/plugin.pb.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "platform/error.h"

namespace plugin {

// Decodes `bytes` as one request into *request; empty bytes are an empty
// request and undeclared fields are kept as unknown. Fails on invalid wire
// format and on a required field left unset anywhere in the request.
platform::Status DecodeRequest(const std::string& bytes,
                               google::protobuf::compiler::CodeGeneratorRequest* request);

// The failure of a message that the library finds uninitialized. It names
// `missing`, the first required field that a walk of the message found not
// set; where the walk found none, the first that the library reports, by its
// path from the message (or, should the library report none, the message's
// type).
platform::Error RequiredFieldNotSet(const google::protobuf::Message& message,
                                    const google::protobuf::FieldDescriptor* missing);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_WIRE_REQUEST_DECODING_H_
