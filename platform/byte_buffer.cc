/*
 * Copies, moves, grows and reads the buffer while keeping read_ within data_, which Len and Bytes
 * rely on.
 */
#include "platform/byte_buffer.h"

#include <algorithm>
#include <utility>

namespace platform {

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
  if (this != &other) {
    data_.assign(other.Bytes());
    read_ = 0;
  }
  return *this;
}

// A moved-from string has unspecified contents, so exchange empties the source explicitly and
// resets its read position with it.
ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, std::string())), read_(std::exchange(other.read_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    data_ = std::exchange(other.data_, std::string());
    read_ = std::exchange(other.read_, 0);
  }
  return *this;
}

void ByteBuffer::Grow(size_t n) {
  if (data_.capacity() - data_.size() >= n) return;
  // With capacity 100, size 90 and n 20, this reserves max(110, 200) = 200.
  data_.reserve(std::max(data_.size() + n, 2 * data_.capacity()));
}

std::string_view ByteBuffer::Next(size_t n) {
  const std::string_view taken = Bytes().substr(0, std::min(n, Len()));
  read_ += taken.size();
  return taken;
}

}  // namespace platform
