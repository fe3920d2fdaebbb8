#include "platform/line_scanner.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

std::string_view DropCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

bool LineScanner::Scan() {
  if (too_long_ || rest_.empty()) return false;
  // A line that ends in a line feed fits when the feed is among the first
  // max_line_size_ bytes.
  const size_t window = std::min(rest_.size(), max_line_size_);
  const void* feed = std::memchr(rest_.data(), '\n', window);
  if (feed != nullptr) {
    const size_t length = static_cast<const char*>(feed) - rest_.data();
    line_ = DropCarriageReturn(rest_.substr(0, length));
    rest_.remove_prefix(length + 1);
    return true;
  }
  if (rest_.size() >= max_line_size_) {
    too_long_ = true;
    return false;
  }
  line_ = DropCarriageReturn(rest_);
  rest_ = {};
  return true;
}

}  // namespace platform
