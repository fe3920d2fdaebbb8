#ifndef PLATFORM_PLUGIN_INPUT_SERVICE_H_
#define PLATFORM_PLUGIN_INPUT_SERVICE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>

namespace plugin {

struct InputMessage;
struct InputService;

// Where a declaration stands: the declaring file's name as the request gives
// it, and the element path of the declaration within that file. The name is
// the request's own text.
struct SourceLocation {
  std::string_view SourceFile;
  std::vector<int32_t> Path;
};

// The comments of a declaration, from the first source location of its path:
// the request's own text.
struct CommentSet {
  std::vector<std::string_view> LeadingDetached;
  std::string_view Leading;
  std::string_view Trailing;
};

// The framework's view of one method of a service.
struct InputMethod {
  const google::protobuf::MethodDescriptor* Desc = nullptr;
  const InputService* Parent = nullptr;
  const InputMessage* Input = nullptr;
  const InputMessage* Output = nullptr;
};

// The framework's view of one declared service. Views never move once made:
// method views are referred to by address.
struct InputService {
  const google::protobuf::ServiceDescriptor* Desc = nullptr;
  std::string CamelName;              // the declared name in upper camel case
  std::vector<InputMethod*> Methods;  // declaration order
  SourceLocation Location;
  CommentSet Comments;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_INPUT_SERVICE_H_
