#ifndef PLATFORM_ERROR_H_
#define PLATFORM_ERROR_H_

#include <string>

namespace platform {

// An error value. Operations that can fail return std::optional<Error>,
// empty on success.
struct Error {
  std::string text;
};

}  // namespace platform

#endif  // PLATFORM_ERROR_H_
