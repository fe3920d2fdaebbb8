#ifndef PLATFORM_ERROR_H_
#define PLATFORM_ERROR_H_

#include <optional>
#include <string>

namespace platform {

// An error value; a call whose Error is dropped unseen does not compile.
struct [[nodiscard]] Error {
  std::string text;
};

// The outcome of an operation that can fail: empty on success, else the
// error, with the interface of std::optional<Error>. A call whose Status is
// dropped unseen does not compile.
class [[nodiscard]] Status : public std::optional<Error> {
 public:
  using std::optional<Error>::optional;
};

}  // namespace platform

#endif  // PLATFORM_ERROR_H_
