/*
 * Turns a processed request into the plugin's response and encodes that response as bytes.
 * BuildResponse reports failure inside the response, as its error text, whereas EncodeResponse
 * reports it through its status.
 */
#include "platform/plugin/wire/response.h"

#include <climits>

#include "platform/quote.h"

namespace plugin {

using google::protobuf::compiler::CodeGeneratorResponse;

namespace {

CodeGeneratorResponse ErrorResponse(std::string text) {
  CodeGeneratorResponse response;
  response.set_error(std::move(text));
  return response;
}

}  // namespace

CodeGeneratorResponse BuildResponse(const InputRequest& request, std::string_view module) {
  if (request.RecordedError) return ErrorResponse(request.RecordedError->text);
  CodeGeneratorResponse response;
  // The slash makes the prefix match whole path elements: module "m" turns "m/a.js" into "a.js"
  // but rejects "mx/a.js".
  const std::string directory = std::string(module) + "/";
  for (const GeneratedFile& file : request.GeneratedFiles) {
    std::string_view name = file.Name;
    if (!module.empty()) {
      if (!name.starts_with(directory)) {
        // A fresh response is returned, so files already added to the other one are dropped.
        return ErrorResponse(file.Name + ": generated file does not match prefix " +
                             platform::Quote(module));
      }
      name.remove_prefix(directory.size());
    }
    CodeGeneratorResponse::File* out = response.add_file();
    out->set_name(std::string(name));
    out->set_content(file.Content);
  }
  if (request.SupportedFeatures != 0) response.set_supported_features(request.SupportedFeatures);
  return response;
}

platform::Status EncodeResponse(const CodeGeneratorResponse& response, std::string* bytes) {
  const size_t size = response.ByteSizeLong();
  // Checked before serializing so that the error can state the size; the library refuses messages
  // above INT_MAX bytes.
  if (size > INT_MAX) {
    return platform::Error{"proto: message of " + std::to_string(size) +
                           " bytes exceeds the 2 GiB encoding limit"};
  }
  if (!response.SerializeToString(bytes)) {
    return platform::Error{"proto: cannot encode the response"};
  }
  return std::nullopt;
}

}  // namespace plugin
