#include "plugins/js/partials/partial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "plugins/js/partials/client.h"
#include "plugins/js/printer/printer_peer.h"
#include "tests/support/test_partials.h"

namespace partials {
namespace {

using printer::PrinterConfig;
using printer::PrinterPeer;
using testsupport::BasePartial;
using testsupport::FixedPartial;

// A partial on the base that puts a ToBuffer of its own in place of the base's.
struct OwnTextPartial : PartialGenerator {
  void Gen() override {}
  platform::ByteBuffer ToBuffer() const override { return platform::ByteBuffer("own\n"); }
};

static_assert(std::is_abstract_v<PartialGenerator>, "without Gen the base is no partial");

std::string Text(const PartialGeneratorBehavior& partial) {
  return std::string(partial.ToBuffer().Bytes());
}

int64_t Level(const PartialGenerator& partial) { return PrinterPeer::Indent(*partial.Printer); }

std::string Blanks(size_t n) { return std::string(n, ' '); }

TEST(PartialFormTest, GenAloneMakesAPartialWithTheBasesInitAndToBuffer) {
  BasePartial p;
  PartialGeneratorBehavior& behavior = p;
  behavior.Init(nullptr);
  p.P("line");
  EXPECT_NE(p.Printer, nullptr);
  EXPECT_EQ(Text(behavior), "line\n");
}

TEST(PartialFormTest, OwnOperationsAnswerThroughTheBase) {
  OwnTextPartial own;
  PartialGenerator& base = own;
  base.Init(nullptr);
  base.P("printed");
  EXPECT_EQ(base.ToBuffer().Bytes(), "own\n");

  const auto client = NewClient();
  PartialGenerator& client_base = *client;
  client_base.Init(nullptr);
  EXPECT_EQ(client->Printer, nullptr);
}

TEST(InitTest, WithoutConfigIndentsByFour) {
  BasePartial p;
  p.Init(nullptr);
  p.PIndent([&] { p.P("in"); });
  p.P("out");
  EXPECT_EQ(Text(p), "    in\nout\n");
}

TEST(InitTest, PartialsShareAGivenConfig) {
  PrinterConfig conf;
  PrinterPeer::SetIndentStep(conf, 2);
  BasePartial a;
  BasePartial b;
  a.Init(&conf);
  b.Init(&conf);
  EXPECT_EQ(PrinterPeer::Conf(*a.Printer), &conf);
  EXPECT_EQ(PrinterPeer::Conf(*b.Printer), &conf);
  // One level at the shared step of 2 gives two blanks instead of the default four.
  b.PIndent([&] { b.P("b"); });
  EXPECT_EQ(Text(b), "  b\n");
}

TEST(InitTest, AgainStartsOverWithEmptyTextAtLevelZero) {
  BasePartial p;
  p.Init(nullptr);
  p.P("old");
  // Leaves the old printer at level 1, so that the return to 0 can be seen.
  p.Printer->Indent();
  p.Init(nullptr);
  EXPECT_EQ(Text(p), "");
  EXPECT_EQ(Level(p), 0);
}

TEST(PTest, EmptyListPrintsTheIndentationAlone) {
  BasePartial p;
  p.Init(nullptr);
  p.P();
  // A line without values is not empty at level 1: it holds four blanks and the line feed.
  p.PIndent([&] { p.P(); });
  EXPECT_EQ(Text(p), "\n    \n");
}

TEST(PTest, ValuesGoToThePrinterUnchanged) {
  BasePartial p;
  p.Init(nullptr);
  p.P("a", 1, 2, std::string("b"));
  // The blank stands only between the two numbers; none is added next to a string.
  EXPECT_EQ(Text(p), "a1 2b\n");
}

TEST(PIndentTest, NestedBlocksAddUpAndLevelIsRestored) {
  BasePartial p;
  p.Init(nullptr);
  p.Printer->Indent();
  p.PIndent([&] {
    p.P("two");
    p.PIndent([&] { p.P("three"); });
  });
  p.P("one");
  EXPECT_EQ(Text(p), Blanks(8) + "two\n" + Blanks(12) + "three\n" + Blanks(4) + "one\n");
  EXPECT_EQ(Level(p), 1);
}

TEST(PIndentTest, BodyThatLowersTheLevelEndsAtZero) {
  BasePartial p;
  p.Init(nullptr);
  // The level goes from 0 to 1 on entry, back to 0 with the first Outdent, and stays there for the
  // second and for PIndent's own.
  p.PIndent([&] {
    p.Printer->Outdent();
    p.Printer->Outdent();
  });
  EXPECT_EQ(Level(p), 0);
}

TEST(PIndentTest, BodyThatCallsInitLeavesTheRaiseOnTheReplacedPrinter) {
  BasePartial p;
  p.Init(nullptr);
  // This extra owner keeps the first printer alive after Init replaces it, so its level can still
  // be read.
  const std::shared_ptr<printer::FilePrinter> first = p.Printer;
  p.PIndent([&] { p.Init(nullptr); });
  EXPECT_NE(p.Printer, first);
  EXPECT_EQ(Level(p), 0);
  // The raise went to the first printer before the body ran. The lowering went to the new one,
  // already at 0, so the first stays at 1.
  EXPECT_EQ(PrinterPeer::Indent(*first), 1);
}

TEST(PIndentTest, EmptyBodyLeavesTheLevel) {
  BasePartial p;
  p.Init(nullptr);
  // A null pointer makes an empty std::function, which PIndent must not call.
  p.PIndent(nullptr);
  EXPECT_EQ(Level(p), 0);
  EXPECT_EQ(Text(p), "");
}

TEST(NoPrinterTest, OperationsTouchNothingAndGiveEmptyText) {
  BasePartial p;
  bool ran = false;
  p.P("lost");
  p.PIndent([&] { ran = true; });
  const FixedPartial text("lost\n");
  const PartialGeneratorBehavior* place = &text;
  p.AppendSubPartial(&place);
  EXPECT_TRUE(ran);
  EXPECT_EQ(p.Printer, nullptr);
  EXPECT_EQ(Text(p), "");
}

// S is absorbed by A inside one block; A by B inside two nested blocks.
TEST(AppendSubPartialTest, IndentationAccumulatesAtEveryLevel) {
  BasePartial s;
  s.Init(nullptr);
  s.P("open");
  s.PIndent([&] { s.P("body"); });
  s.P("close");
  EXPECT_EQ(Text(s), "open\n" + Blanks(4) + "body\nclose\n");

  BasePartial a;
  a.Init(nullptr);
  const PartialGeneratorBehavior* s_place = &s;
  a.P("head");
  a.PIndent([&] { a.AppendSubPartial(&s_place); });
  a.P("tail");
  EXPECT_EQ(Text(a),
            "head\n" + Blanks(4) + "open\n" + Blanks(8) + "body\n" + Blanks(4) + "close\ntail\n");

  BasePartial b;
  b.Init(nullptr);
  const PartialGeneratorBehavior* a_place = &a;
  b.PIndent([&] { b.PIndent([&] { b.AppendSubPartial(&a_place); }); });
  EXPECT_EQ(Text(b), Blanks(8) + "head\n" + Blanks(12) + "open\n" + Blanks(16) + "body\n" +
                         Blanks(12) + "close\n" + Blanks(8) + "tail\n");
  EXPECT_EQ(Level(b), 0);
}

TEST(AppendSubPartialTest, SubPartialIndentsByItsOwnStep) {
  PrinterConfig two;
  PrinterPeer::SetIndentStep(two, 2);
  BasePartial s;
  s.Init(&two);
  s.PIndent([&] { s.P("body"); });
  BasePartial a;
  a.Init(nullptr);
  const PartialGeneratorBehavior* s_place = &s;
  a.PIndent([&] { a.AppendSubPartial(&s_place); });
  EXPECT_EQ(Text(a), Blanks(6) + "body\n");
}

TEST(AppendSubPartialTest, EmptyListLeavesThePrinterAsItWas) {
  BasePartial p;
  p.Init(nullptr);
  p.P("x");
  p.Printer->Indent();
  p.AppendSubPartial();
  EXPECT_EQ(Text(p), "x\n");
  EXPECT_EQ(Level(p), 1);
}

TEST(AppendSubPartialTest, TextsFollowInListOrderAndEmptyOnesAddNothing) {
  const FixedPartial first("one\n\ntwo");
  BasePartial silent;
  silent.Init(nullptr);
  const auto client = NewClient();
  const FixedPartial last("three\n");
  const PartialGeneratorBehavior* places[] = {&first, &silent, client.get(), &last};
  BasePartial p;
  p.Init(nullptr);
  p.Printer->Indent();
  p.AppendSubPartial(&places[0], &places[1], &places[2], &places[3], &places[0]);
  EXPECT_EQ(Text(p),
            "    one\n    \n    two\n    three\n"
            "    one\n    \n    two\n");
  EXPECT_EQ(Level(p), 1);
}

TEST(AppendSubPartialTest, LineOverTheLimitEndsOnlyThatText) {
  const FixedPartial long_line("kept\n" + std::string(65536, 'x') + "\nlost\n");
  const FixedPartial next("next\n");
  const PartialGeneratorBehavior* places[] = {&long_line, &next};
  BasePartial p;
  p.Init(nullptr);
  p.AppendSubPartial(&places[0], &places[1]);
  EXPECT_EQ(Text(p), "kept\nnext\n");
}

TEST(AppendSubPartialTest, SubPartialKeepsItsTextAndCanBeAbsorbedAgain) {
  BasePartial s;
  s.Init(nullptr);
  s.P("s");
  const PartialGeneratorBehavior* s_place = &s;
  BasePartial a;
  BasePartial b;
  a.Init(nullptr);
  b.Init(nullptr);
  a.AppendSubPartial(&s_place);
  b.AppendSubPartial(&s_place);
  a.AppendSubPartial(&s_place);
  EXPECT_EQ(Text(s), "s\n");
  EXPECT_EQ(Text(a), "s\ns\n");
  EXPECT_EQ(Text(b), "s\n");
}

TEST(AppendSubPartialTest, AbsorbingItselfCopiesItsTextOnce) {
  BasePartial p;
  p.Init(nullptr);
  p.P("a");
  p.P("b");
  p.Printer->Indent();
  const PartialGeneratorBehavior* self = &p;
  p.AppendSubPartial(&self);
  EXPECT_EQ(Text(p), "a\nb\n    a\n    b\n");
}

TEST(AppendSubPartialTest, ItselfAfterAnotherHoldsTheOthersLinesAlready) {
  const FixedPartial other("o\n");
  BasePartial p;
  p.Init(nullptr);
  p.P("a");
  const PartialGeneratorBehavior* places[] = {&other, &p};
  p.AppendSubPartial(&places[0], &places[1]);
  EXPECT_EQ(Text(p), "a\no\na\no\n");
}

TEST(AppendSubPartialTest, CopySharesThePrinter) {
  BasePartial p;
  p.Init(nullptr);
  p.P("a");
  const BasePartial copy = p;
  EXPECT_EQ(copy.Printer, p.Printer);
  const PartialGeneratorBehavior* place = &copy;
  p.AppendSubPartial(&place);
  EXPECT_EQ(Text(p), "a\na\n");
  EXPECT_EQ(Text(copy), "a\na\n");
}

TEST(AppendSubPartialTest, PlacesAreFollowedWhenTheirTurnComes) {
  const FixedPartial planned("planned\n");
  const FixedPartial swapped("swapped\n");
  const PartialGeneratorBehavior* later = &planned;
  const FixedPartial swapper("first\n", [&] { later = &swapped; });
  const PartialGeneratorBehavior* first = &swapper;
  BasePartial p;
  p.Init(nullptr);
  p.AppendSubPartial(&first, &later);
  EXPECT_EQ(Text(p), "first\nswapped\n");
}

TEST(AppendSubPartialTest, PrinterIsLookedUpAfterEachAnswer) {
  BasePartial p;
  p.Init(nullptr);
  p.P("before");
  const FixedPartial reset("one\n", [&] { p.Init(nullptr); });
  const FixedPartial next("two\n");
  const PartialGeneratorBehavior* places[] = {&reset, &next};
  p.AppendSubPartial(&places[0], &places[1]);
  EXPECT_EQ(Text(p), "one\ntwo\n");
}

TEST(AppendSubPartialTest, AbsentPlacesAndEmptyPlacesAreSkipped) {
  const FixedPartial text("t\n");
  const PartialGeneratorBehavior* present = &text;
  const PartialGeneratorBehavior* empty = nullptr;
  BasePartial p;
  p.Init(nullptr);
  p.AppendSubPartial(nullptr, &empty, &present);
  EXPECT_EQ(Text(p), "t\n");
}

TEST(ToBufferTest, IsASnapshotOfTheTextSoFar) {
  BasePartial p;
  p.Init(nullptr);
  p.P("one");
  platform::ByteBuffer first = p.ToBuffer();
  p.P("two");
  EXPECT_EQ(first.Bytes(), "one\n");
  EXPECT_EQ(Text(p), "one\ntwo\n");
  // Writing to the snapshot and reading a byte from it must not reach the printer's own buffer.
  first.Write("more");
  first.Next(1);
  EXPECT_EQ(Text(p), "one\ntwo\n");
}

}  // namespace
}  // namespace partials
