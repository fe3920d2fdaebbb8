#ifndef TESTS_SUPPORT_WIRE_H_
#define TESTS_SUPPORT_WIRE_H_

#include <google/protobuf/io/coded_stream.h>

#include <cstdint>
#include <string>

namespace testsupport {

// Pieces of wire format, for inputs that the message classes cannot hold.

enum WireType : uint32_t { kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4 };

inline std::string Varint(uint64_t value) {
  using google::protobuf::io::CodedOutputStream;
  uint8_t bytes[10];  // the longest varint of 64 bits
  const uint8_t* end = CodedOutputStream::WriteVarint64ToArray(value, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), end - bytes);
}

inline std::string Tag(uint32_t field, WireType type) {
  return Varint(uint64_t{field} << 3 | type);
}

}  // namespace testsupport

#endif  // TESTS_SUPPORT_WIRE_H_
