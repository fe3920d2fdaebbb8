/*
 * Compares Quote's output with exact expected text, from plain ASCII through unprintable
 * characters to malformed UTF-8.
 */
#include "platform/quote.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

TEST(QuoteTest, EscapesAsSpecified) {
  // The raw strings hold the escapes as literal characters. The input with a zero byte is given
  // its length, 3, because a plain literal would end at the zero. In the malformed inputs each bad
  // byte is escaped alone: in "a\xe2\x82z" the two bytes of the cut sequence become \xe2\x82, and
  // the z after them is kept.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", R"("")"},
      {"plain text", R"("plain text")"},
      {"say \"hi\" \\o/", R"("say \"hi\" \\o/")"},
      {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
      {std::string("\0\x01\x1f", 3), R"("\x00\x01\x1f")"},
      {"\x7f", R"("\u007f")"},
      {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},  // é €
      {"\xc2\xa0", R"("\u00a0")"},                                   // no-break space
      {"\xc2\xad", R"("\u00ad")"},                                   // soft hyphen (Cf)
      {"\xe2\x80\xa8", R"("\u2028")"},                               // line separator
      {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},                  // emoji (So)
      {"\xf3\xa0\x80\x81", R"("\U000e0001")"},                       // language tag (Cf)
      {"\xf4\x8f\xbf\xbf", R"("\U0010ffff")"},                       // noncharacter
      {"\xff", R"("\xff")"},
      {"a\xe2\x82z", R"("a\xe2\x82z")"},              // cut short
      {"\xc0\xaf", R"("\xc0\xaf")"},                  // overlong
      {"\xed\xa0\x80", R"("\xed\xa0\x80")"},          // surrogate
      {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},  // above U+10FFFF
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(Quote(text), quoted) << quoted;
}

}  // namespace
}  // namespace platform
