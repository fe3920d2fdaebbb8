#ifndef PLATFORM_BYTE_BUFFER_H_
#define PLATFORM_BYTE_BUFFER_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A growable sequence of bytes with a read position. Writes append at the
// end; reads take bytes from the read position on. A copy holds the unread
// bytes of its source, with its own read position at their start. A move
// takes the source's bytes and read position and leaves it empty.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  explicit ByteBuffer(std::string_view bytes) : data_(bytes) {}
  ByteBuffer(const ByteBuffer& other) : data_(other.Bytes()) {}
  ByteBuffer& operator=(const ByteBuffer& other);
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;

  // Appends bytes at the end.
  void Write(std::string_view bytes) { data_.append(bytes); }

  // Makes room for n more bytes, so that writing them does not reallocate.
  // Room grows at least geometrically, so many small calls stay linear.
  void Grow(size_t n);

  // The unread bytes, valid until the next write or read.
  std::string_view Bytes() const { return std::string_view(data_).substr(read_); }

  // The number of unread bytes.
  size_t Len() const { return data_.size() - read_; }

  // Reads up to n bytes and moves the read position past them.
  std::string_view Next(size_t n);

 private:
  std::string data_;
  size_t read_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_BYTE_BUFFER_H_
