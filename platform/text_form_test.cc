/*
 * Checks how values of different types are printed and where blanks fall between them, by writing
 * them to a ByteBuffer and comparing its bytes.
 */
#include "platform/text_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_buffer.h"

namespace platform {
namespace {

template <class... V>
std::string Text(const V&... values) {
  ByteBuffer sink;
  PrintValues(sink, values...);
  return std::string(sink.Bytes());
}

// Not std::string itself, but convertible to a string view, so it must print as a string and take
// no blanks.
struct Name : std::string {
  using std::string::string;
};

// Converts to no string view and is not arithmetic, so it is printed through its operator<<.
struct Point {
  int x, y;
  friend std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << '(' << p.x << ',' << p.y << ')';
  }
};

TEST(TextFormTest, StringsStandAsTheyAre) {
  const char array[] = "arr";
  const char* pointer = "ptr";
  EXPECT_EQ(Text(std::string("a"), std::string_view("b"), array, pointer, Name("n"), "lit"),
            "abarrptrnlit");
  EXPECT_EQ(Text(std::string("say \"hi\"\n\t")), "say \"hi\"\n\t");
  EXPECT_EQ(Text(static_cast<const char*>(nullptr)), "");
}

TEST(TextFormTest, CharacterArrayEndsAtItsFirstZeroOrItsEnd) {
  // No zero ends this array, so the print must stop at its third element.
  const char unterminated[3] = {'a', 'b', 'c'};
  const char early_zero[6] = "ab\0cd";
  EXPECT_EQ(Text(unterminated, 1), "abc1");
  EXPECT_EQ(Text(early_zero), "ab");
}

// An absent value counts as a non-string: two of them are parted by a blank, but one next to "s"
// is not.
TEST(TextFormTest, BlankOnlyBetweenTwoNonStrings) {
  EXPECT_EQ(Text(1, 2), "1 2");
  EXPECT_EQ(Text(1, "x", 2), "1x2");
  EXPECT_EQ(Text("a", "b"), "ab");
  EXPECT_EQ(Text(nullptr, std::nullopt), "<nil> <nil>");
  EXPECT_EQ(Text("s", nullptr), "s<nil>");
  EXPECT_EQ(Text(nullptr, "s", 3), "<nil>s3");
  EXPECT_EQ(Text(), "");
}

TEST(TextFormTest, OtherValuesInTheirReadableForm) {
  // The unsigned value is the largest of 64 bits, which a signed conversion would print as -1.
  EXPECT_EQ(Text(int64_t{-42}, uint64_t{18446744073709551615u}), "-42 18446744073709551615");
  EXPECT_EQ(Text(true, false), "true false");
  EXPECT_EQ(Text(2.5, 0.1), "2.5 0.1");
  EXPECT_EQ(Text(Point{1, 2}, 3), "(1,2) 3");
}

}  // namespace
}  // namespace platform
