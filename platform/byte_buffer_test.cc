#include "platform/byte_buffer.h"

#include <gtest/gtest.h>

#include <utility>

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
  // Asking for more than the 4 bytes left gives just those, and a further read gives an empty
  // view.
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

TEST(ByteBufferTest, MoveTakesTheUnreadBytesAndLeavesTheSourceEmptyAndUsable) {
  ByteBuffer source("headtail");
  source.Next(4);
  ByteBuffer moved(std::move(source));
  EXPECT_EQ(moved.Bytes(), "tail");
  EXPECT_EQ(source.Len(), 0u);
  EXPECT_EQ(source.Bytes(), "");
  source.Write("new");
  EXPECT_EQ(source.Bytes(), "new");

  ByteBuffer assigned("other");
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Bytes(), "tail");
  EXPECT_EQ(moved.Len(), 0u);
  moved.Write("again");
  EXPECT_EQ(moved.Next(5), "again");
}

TEST(ByteBufferTest, KeepsEveryByteValue) {
  // The explicit length keeps the leading zero byte, which would otherwise end the literal.
  const std::string bytes("\0\xff\r\n", 4);
  ByteBuffer buffer(bytes);
  EXPECT_EQ(buffer.Bytes(), bytes);
}

TEST(ByteBufferTest, GrowMakesRoomWithoutChangingTheBytes) {
  ByteBuffer buffer("headtail");
  buffer.Next(4);
  buffer.Grow(1000);
  EXPECT_EQ(buffer.Bytes(), "tail");

  // Writing what was made room for does not move the bytes.
  const char* start = buffer.Bytes().data();
  // These 100 writes of 10 bytes use exactly the 1000 bytes of room; with the 4 unread bytes that
  // makes 1004.
  for (int i = 0; i < 100; ++i) buffer.Write("0123456789");
  EXPECT_EQ(buffer.Bytes().data(), start);
  EXPECT_EQ(buffer.Len(), 1004u);

  buffer.Grow(0);
  EXPECT_EQ(buffer.Bytes().data(), start);
  EXPECT_EQ(buffer.Next(4), "tail");
}

}  // namespace
}  // namespace platform
