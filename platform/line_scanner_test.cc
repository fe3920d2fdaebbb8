#include "platform/line_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/named_case.h"

namespace platform {
namespace {

constexpr size_t kMax = 65536;

struct Scanned {
  std::vector<std::string> lines;
  bool too_long;
};

Scanned ScanAll(std::string_view text, size_t max = kMax) {
  LineScanner scanner(text, max);
  Scanned result{{}, false};
  while (scanner.Scan()) result.lines.emplace_back(scanner.Line());
  // Read after the loop, since a false Scan alone does not tell the end of the text from a line
  // that does not fit.
  result.too_long = scanner.LineTooLong();
  return result;
}

// The base comes first in aggregate initialization, so each case opens with its name, followed by
// the text and the lines expected.
struct SplitCase : testsupport::NamedCase {
  std::string text;
  std::vector<std::string> lines;
};

class LineSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitTest, SplitsAtLineFeeds) {
  const Scanned scanned = ScanAll(GetParam().text);
  EXPECT_EQ(scanned.lines, GetParam().lines);
  EXPECT_FALSE(scanned.too_long);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitTest,
    testing::Values(SplitCase{{"Empty"}, "", {}}, SplitCase{{"LoneFeed"}, "\n", {""}},
                    SplitCase{{"FinalFeedAddsNoLine"}, "a\nb\n", {"a", "b"}},
                    SplitCase{{"LastLineWithoutFeed"}, "a\nb", {"a", "b"}},
                    SplitCase{{"EmptyLines"}, "\n\na\n\n", {"", "", "a", ""}},
                    SplitCase{{"CarriageReturnBeforeFeed"}, "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{{"OnlyOneCarriageReturnGoes"}, "a\r\r\n", {"a\r"}},
                    SplitCase{{"CarriageReturnInsideStays"}, "a\rb\n", {"a\rb"}},
                    SplitCase{{"LastLineLosesClosingReturn"}, "a\nb\r", {"a", "b"}},
                    SplitCase{{"LoneCarriageReturn"}, "\r", {""}},
                    SplitCase{
                        {"AnyByteValue"}, std::string("\0\xff\n", 3), {std::string("\0\xff", 2)}}),
    testsupport::kCaseName);

struct LimitCase : testsupport::NamedCase {
  std::string text;
  size_t lines;
  bool too_long;
};

class LineLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LineLimitTest, StopsAtTheFirstLineOverTheLimit) {
  const Scanned scanned = ScanAll(GetParam().text);
  EXPECT_EQ(scanned.lines.size(), GetParam().lines);
  EXPECT_EQ(scanned.too_long, GetParam().too_long);
}

std::string Bytes(size_t n) { return std::string(n, 'x'); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LineLimitTest,
    testing::Values(LimitCase{{"FeedAtTheLimit"}, Bytes(65535) + "\n", 1, false},
                    LimitCase{{"FeedOverTheLimit"}, Bytes(65536) + "\n", 0, true},
                    LimitCase{{"ReturnFeedAtTheLimit"}, Bytes(65534) + "\r\n", 1, false},
                    LimitCase{{"ReturnFeedOverTheLimit"}, Bytes(65535) + "\r\n", 0, true},
                    LimitCase{{"LastLineBelowTheLimit"}, Bytes(65535), 1, false},
                    LimitCase{{"LastLineAtTheLimit"}, Bytes(65536), 0, true},
                    LimitCase{{"LastLineWithReturnAtTheLimit"}, Bytes(65535) + "\r", 0, true},
                    LimitCase{{"SecondOfThree"}, "a\n" + Bytes(65536) + "\nc\n", 1, true},
                    LimitCase{{"EachLineMeasuredAlone"},
                              Bytes(65535) + "\n" + Bytes(65535) + "\n" + Bytes(65535),
                              3,
                              false}),
    testsupport::kCaseName);

TEST(LineScannerTest, DeliversTheLinesBeforeALongLineIntact) {
  const Scanned scanned = ScanAll("first\r\n" + Bytes(70000) + "\nthird\n");
  EXPECT_EQ(scanned.lines, std::vector<std::string>{"first"});
  EXPECT_TRUE(scanned.too_long);
}

// The text is 20000 times 5 bytes, 100000 in all and above kMax, so this would fail if the limit
// applied to the whole text.
TEST(LineScannerTest, ManyShortLinesBeyondTheLimitInTotal) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "line\n";
  const Scanned scanned = ScanAll(text);
  EXPECT_EQ(scanned.lines.size(), 20000u);
  EXPECT_FALSE(scanned.too_long);
}

}  // namespace
}  // namespace platform
