/*
 * Checks the printer by comparing its whole text, and often its indent level, with exact expected
 * values after a few calls. The tests make printers with New, drive them through the public
 * methods and look inside through PrinterPeer. Parameterized suites cover the indentation product,
 * the splitting of appended text into lines and the line length limit; plain tests cover sequences
 * of calls.
 */
#include "plugins/js/printer/printer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plugins/js/printer/printer_peer.h"
#include "tests/support/named_case.h"

namespace printer {
namespace {

std::string Text(const FilePrinter& p) { return PrinterPeer::Text(p); }
int64_t Level(const FilePrinter& p) { return PrinterPeer::Indent(p); }

// Adds to the level the printer already has, so the result equals `levels` only when starting from
// level 0, as the uses here do.
void IndentTo(FilePrinter& p, int levels) {
  for (int i = 0; i < levels; ++i) p.Indent();
}

TEST(NewTest, WithoutConfigGivesDefaultStepLevelZeroAndEmptyBuffer) {
  const auto p = New();
  ASSERT_NE(PrinterPeer::Conf(*p), nullptr);
  EXPECT_EQ(PrinterPeer::IndentStep(*PrinterPeer::Conf(*p)), 4);
  EXPECT_EQ(Level(*p), 0);
  EXPECT_EQ(Text(*p), "");
}

TEST(NewTest, GivenConfigIsSharedNotCopied) {
  PrinterConfig conf;
  PrinterPeer::SetIndentStep(conf, 2);
  const auto a = New(&conf);
  const auto b = New(&conf);
  EXPECT_EQ(PrinterPeer::Conf(*a), &conf);
  EXPECT_EQ(PrinterPeer::Conf(*b), &conf);
  a->Indent();
  b->Indent();
  a->P("a");
  b->P("b");
  EXPECT_EQ(Text(*a), "  a\n");
  EXPECT_EQ(Text(*b), "  b\n");

  // The step is read at every call.
  PrinterPeer::SetIndentStep(conf, 3);
  a->P("c");
  // The first line keeps its two blanks: a changed step affects later lines, not text already in
  // the buffer.
  EXPECT_EQ(Text(*a), "  a\n   c\n");
}

TEST(NewTest, DefaultConfigsAreNotShared) {
  const auto a = New();
  const auto b = New();
  // Both printers are still alive here, so equal addresses could not come from reused memory.
  EXPECT_NE(PrinterPeer::Conf(*a), PrinterPeer::Conf(*b));
}

struct LineCase : testsupport::NamedCase {
  int64_t step;
  int levels;
  std::string expected;
};

class IndentationTest : public testing::TestWithParam<LineCase> {};

TEST_P(IndentationTest, LineCarriesLevelTimesStepBlanks) {
  PrinterConfig conf;
  PrinterPeer::SetIndentStep(conf, GetParam().step);
  const auto p = New(&conf);
  IndentTo(*p, GetParam().levels);
  p->P("a");
  EXPECT_EQ(Text(*p), GetParam().expected);
}

// NegativeStep asks for -4 times 2, or -8 blanks, and gets none. ProductOverflows multiplies
// INT64_MAX by 2, which does not fit in int64_t; reduced to 64 bits it is -2, and no blanks are
// expected there either.
INSTANTIATE_TEST_SUITE_P(Cases, IndentationTest,
                         testing::Values(LineCase{{"LevelZero"}, 4, 0, "a\n"},
                                         LineCase{{"LevelTwo"}, 4, 2, "        a\n"},
                                         LineCase{{"StepZero"}, 0, 3, "a\n"},
                                         LineCase{{"NegativeStep"}, -4, 2, "a\n"},
                                         LineCase{{"NegativeStepLevelZero"}, -4, 0, "a\n"},
                                         LineCase{{"StepOne"}, 1, 5, "     a\n"},
                                         LineCase{{"ProductOverflows"}, INT64_MAX, 2, "a\n"}),
                         testsupport::kCaseName);

TEST(PTest, EmptyLineCarriesItsIndentation) {
  const auto p = New();
  p->Indent();
  p->P();
  EXPECT_EQ(Text(*p), "    \n");
}

TEST(PTest, ValuesInDefaultTextFormWithNothingAround) {
  const auto p = New();
  p->P(1, 2);
  p->P(1, "x", 2);
  p->P("a", "b");
  p->P(nullptr, std::nullopt);
  p->P(std::string("s"), nullptr);
  // A blank separates two neighbours only when neither is a string: 1 and 2 give "1 2", but 1 and
  // "x" give "1x". Both nullptr and nullopt count as non-strings here.
  EXPECT_EQ(Text(*p), "1 2\n1x2\nab\n<nil> <nil>\ns<nil>\n");
}

TEST(PTest, LineFeedInsideAValueIsNotIndented) {
  const auto p = New();
  p->Indent();
  p->P("first\nsecond");
  EXPECT_EQ(Text(*p), "    first\nsecond\n");
}

TEST(GenIdentTest, BuiltFromCurrentLevel) {
  const auto p = New();
  EXPECT_EQ(PrinterPeer::GenIdent(*p), "");
  IndentTo(*p, 3);
  EXPECT_EQ(PrinterPeer::GenIdent(*p), std::string(12, ' '));
}

// Were the first Outdent remembered as level -1, the Indent after it would reach 0 instead of 1.
TEST(OutdentTest, AtZeroDoesNothingAndIsNotRemembered) {
  const auto p = New();
  p->Outdent();
  EXPECT_EQ(Level(*p), 0);
  p->Indent();
  EXPECT_EQ(Level(*p), 1);
  p->Outdent();
  p->Outdent();
  EXPECT_EQ(Level(*p), 0);
}

TEST(PrintBlockTest, BodyRunsOneLevelDeeperAndLevelIsRestored) {
  const auto p = New();
  IndentTo(*p, 2);
  p->PrintBlock([&] { p->P("x"); });
  p->P("y");
  EXPECT_EQ(Text(*p), std::string(12, ' ') + "x\n" + std::string(8, ' ') + "y\n");
  EXPECT_EQ(Level(*p), 2);
}

// The block takes one level away and does not go back to a saved one. For p the level runs 0, 1 on
// entry, 2 in the body, 1 after. For q the body drops it from 1 to 0, where its second Outdent and
// the block's own change nothing.
TEST(PrintBlockTest, LevelChangesOfTheBodyStay) {
  const auto p = New();
  p->PrintBlock([&] { p->Indent(); });
  EXPECT_EQ(Level(*p), 1);

  const auto q = New();
  q->PrintBlock([&] {
    q->Outdent();
    EXPECT_EQ(Level(*q), 0);
    q->Outdent();
    EXPECT_EQ(Level(*q), 0);
  });
  EXPECT_EQ(Level(*q), 0);
}

TEST(PrintBlockTest, NestedBlocksAddUp) {
  const auto p = New();
  p->PrintBlock([&] {
    p->P("one");
    p->PrintBlock([&] { p->P("two"); });
    p->P("one");
  });
  p->P("zero");
  EXPECT_EQ(Text(*p), "    one\n        two\n    one\nzero\n");
  EXPECT_EQ(Level(*p), 0);
}

TEST(PrintBlockTest, EmptyBodyOnlyMovesTheLevel) {
  const auto p = New();
  // nullptr becomes an empty std::function. Calling one throws std::bad_function_call, so
  // PrintBlock has to test the body before running it.
  p->PrintBlock(nullptr);
  EXPECT_EQ(Level(*p), 0);
  EXPECT_EQ(Text(*p), "");
}

struct AppendCase : testsupport::NamedCase {
  int levels;
  std::string content;
  std::string expected;
};

class AppendTest : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendTest, RePrintsEachLineAtTheCurrentLevel) {
  const auto p = New();
  IndentTo(*p, GetParam().levels);
  p->Append(platform::ByteBuffer(GetParam().content));
  EXPECT_EQ(Text(*p), GetParam().expected);
  EXPECT_EQ(Level(*p), GetParam().levels);
}

std::string Blanks(size_t n) { return std::string(n, ' '); }

// One return directly before the feed, or at the end of the last line, is dropped; others stay.
// Blanks already in the content are kept behind the new indentation, so 4 of them at level 1
// become 8. AnyByteValuePasses gives the length 4 explicitly, because its leading zero byte would
// otherwise end the string at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendTest,
    testing::Values(AppendCase{{"Empty"}, 2, "", ""},
                    AppendCase{{"LoneFeedAtLevelTwo"}, 2, "\n", Blanks(8) + "\n"},
                    AppendCase{{"IndentationAccumulates"}, 1, "    a\n", Blanks(8) + "a\n"},
                    AppendCase{{"FinalFeedAddsNoLine"}, 0, "a\nb\n", "a\nb\n"},
                    AppendCase{{"LastLineGainsAFeed"}, 0, "a\nb", "a\nb\n"},
                    AppendCase{{"EmptyLinesCarryIndentation"}, 1, "a\n\nb", "    a\n    \n    b\n"},
                    AppendCase{{"ReturnFeedBecomesFeed"}, 0, "a\r\nb\r\n", "a\nb\n"},
                    AppendCase{{"SecondOfTwoReturnsStays"}, 0, "a\r\r\n", "a\r\n"},
                    AppendCase{{"ReturnInsideStays"}, 0, "a\rb\n", "a\rb\n"},
                    AppendCase{{"LastLineLosesReturn"}, 0, "a\nb\r", "a\nb\n"},
                    AppendCase{{"LoneReturnIsAnEmptyLine"}, 1, "\r", Blanks(4) + "\n"},
                    AppendCase{{"AnyByteValuePasses"},
                               0,
                               std::string("\0\xff\xfe\n", 4),
                               std::string("\0\xff\xfe\n", 4)}),
    testsupport::kCaseName);

struct LimitCase : testsupport::NamedCase {
  std::string content;
  std::string expected;
};

class AppendLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(AppendLimitTest, StopsSilentlyAtTheFirstLineThatDoesNotFit) {
  const auto p = New();
  p->Append(platform::ByteBuffer(GetParam().content));
  EXPECT_EQ(Text(*p), GetParam().expected);
  // The printer stays usable, and a later Append starts afresh.
  p->Append(platform::ByteBuffer("after\n"));
  EXPECT_EQ(Text(*p), GetParam().expected + "after\n");
}

std::string Xs(size_t n) { return std::string(n, 'x'); }

// The line ending counts towards the limit: 65535 x and a feed make 65536 bytes and pass, as do
// 65534 x with return and feed; one more x fails in both cases. A last line without a feed passes
// with 65535 bytes but not with 65536. In SecondOfThree the short third line is lost as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendLimitTest,
    testing::Values(LimitCase{{"FeedAtTheLimit"}, Xs(65535) + "\n", Xs(65535) + "\n"},
                    LimitCase{{"FeedOverTheLimit"}, Xs(65536) + "\n", ""},
                    LimitCase{{"ReturnFeedAtTheLimit"}, Xs(65534) + "\r\n", Xs(65534) + "\n"},
                    LimitCase{{"ReturnFeedOverTheLimit"}, Xs(65535) + "\r\n", ""},
                    LimitCase{{"LastLineBelowTheLimit"}, Xs(65535), Xs(65535) + "\n"},
                    LimitCase{{"LastLineAtTheLimit"}, Xs(65536), ""},
                    LimitCase{{"SecondOfThree"}, "one\n" + Xs(65536) + "\nthree\n", "one\n"}),
    testsupport::kCaseName);

// The text is about 319,000 bytes, nearly five times the limit, in lines of at most 11 bytes: the
// limit applies to a line, not to the sum.
TEST(AppendTest, ManyShortLinesFarBeyondTheLimitInTotal) {
  std::string text;
  for (int i = 0; i < 30000; ++i) text += "line " + std::to_string(i) + "\n";
  const auto p = New();
  p->Append(platform::ByteBuffer(text));
  EXPECT_EQ(Text(*p), text);
}

TEST(AppendTest, CallersBufferKeepsItsBytesAndReadPosition) {
  platform::ByteBuffer content("skip\nkeep\n");
  // Reads past "skip\n". Append takes its buffer by value, so it starts at this position but
  // advances its own copy, and the second Append finds "keep\n" again.
  content.Next(5);
  const auto p = New();
  p->Append(content);
  EXPECT_EQ(Text(*p), "keep\n");
  EXPECT_EQ(content.Bytes(), "keep\n");
  p->Append(content);
  EXPECT_EQ(Text(*p), "keep\nkeep\n");
}

TEST(BufferTest, IsASnapshotIndependentOfThePrinter) {
  const auto p = New();
  EXPECT_EQ(p->Buffer().Len(), 0u);
  p->P("one");
  platform::ByteBuffer first = p->Buffer();
  p->P("two");
  EXPECT_EQ(first.Bytes(), "one\n");
  EXPECT_EQ(p->Buffer().Bytes(), "one\ntwo\n");

  first.Write("extra");
  first.Next(2);
  EXPECT_EQ(Text(*p), "one\ntwo\n");
}

TEST(BufferTest, EmptyPrinterAppendsNothing) {
  const auto p = New();
  p->Indent();
  p->Append(p->Buffer());
  EXPECT_EQ(Text(*p), "");
}

TEST(BufferTest, OwnBufferAppendedToItselfIsCopiedOnce) {
  const auto p = New();
  p->P("a");
  p->P("b");
  p->Indent();
  // Buffer copies the text before Append writes, so the lines being added do not become input of
  // the same call.
  p->Append(p->Buffer());
  EXPECT_EQ(Text(*p), "a\nb\n    a\n    b\n");
}

}  // namespace
}  // namespace printer
