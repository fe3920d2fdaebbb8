#include "platform/byte_buffer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ByteBufferTest, WritesAppendAndNextReadsFromThePosition) {
  ByteBuffer buffer;
  EXPECT_EQ(buffer.Len(), 0u);
  buffer.Write("abc");
  buffer.Write("def");
  EXPECT_EQ(buffer.Bytes(), "abcdef");
  EXPECT_EQ(buffer.Next(2), "ab");
  EXPECT_EQ(buffer.Bytes(), "cdef");
  EXPECT_EQ(buffer.Len(), 4u);
  EXPECT_EQ(buffer.Next(10), "cdef");
  EXPECT_EQ(buffer.Next(1), "");
  EXPECT_EQ(buffer.Len(), 0u);
}

TEST(ByteBufferTest, CopyHoldsOnlyTheUnreadBytesAndIsIndependent) {
  ByteBuffer source("headtail");
  source.Next(4);

  ByteBuffer copy(source);
  EXPECT_EQ(copy.Bytes(), "tail");
  copy.Write("!");
  copy.Next(1);
  EXPECT_EQ(source.Bytes(), "tail");

  ByteBuffer assigned("other");
  assigned = source;
  EXPECT_EQ(assigned.Bytes(), "tail");
  EXPECT_EQ(assigned.Next(1), "t");
  EXPECT_EQ(source.Bytes(), "tail");
}

TEST(ByteBufferTest, KeepsEveryByteValue) {
  const std::string bytes("\0\xff\r\n", 4);
  ByteBuffer buffer(bytes);
  EXPECT_EQ(buffer.Bytes(), bytes);
}

}  // namespace
}  // namespace platform
