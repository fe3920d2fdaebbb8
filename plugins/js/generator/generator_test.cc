#include "plugins/js/generator/generator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "plugins/js/partials/client.h"
#include "plugins/js/printer/printer_peer.h"
#include "tests/support/named_case.h"
#include "tests/support/test_partials.h"

namespace generator {
namespace {

using printer::PrinterPeer;
using testsupport::FixedPartial;

plugin::InputFile FileWithPrefix(std::string prefix) {
  plugin::InputFile file;
  file.GeneratedFilenamePrefix = std::move(prefix);
  return file;
}

std::string Text(const fileGenerator& gen) { return PrinterPeer::Text(*gen.Printer); }

struct NameCase : testsupport::NamedCase {
  std::string prefix;
  std::string filename;
};

class FromInputFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(FromInputFileNameTest, IsThePrefixUnchangedAndTheSuffix) {
  const plugin::InputFile file = FileWithPrefix(GetParam().prefix);
  EXPECT_EQ(FromInputFile(file)->filename, GetParam().filename);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromInputFileNameTest,
    testing::Values(
        NameCase{{"EmptyPrefix"}, "", ".quorvel.hex"},
        NameCase{{"Plain"}, "greet", "greet.quorvel.hex"},
        NameCase{{"Directories"}, "example.com/demo/greet", "example.com/demo/greet.quorvel.hex"},
        NameCase{{"NotNormalised"}, "./a//b/ ", "./a//b/ .quorvel.hex"}),
    testsupport::kCaseName);

TEST(FromInputFileTest, FreshGeneratorHasADefaultPrinterOfItsOwn) {
  plugin::InputFile file = FileWithPrefix("a");
  // Turning Generate off makes no difference here: a generator is still made.
  file.Generate = false;
  const auto gen = FromInputFile(file);
  // The generator keeps the address of the caller's file, not a copy.
  EXPECT_EQ(gen->f, &file);
  ASSERT_NE(gen->Printer, nullptr);
  EXPECT_EQ(Text(*gen), "");
  EXPECT_EQ(PrinterPeer::Indent(*gen->Printer), 0);
  EXPECT_EQ(PrinterPeer::IndentStep(*PrinterPeer::Conf(*gen->Printer)), 4);
}

TEST(FromInputFileTest, GeneratorsShareNothing) {
  const plugin::InputFile a = FileWithPrefix("same");
  const plugin::InputFile b = FileWithPrefix("same");
  const auto first = FromInputFile(a);
  const auto second = FromInputFile(b);
  EXPECT_EQ(first->filename, second->filename);
  EXPECT_NE(PrinterPeer::Conf(*first->Printer), PrinterPeer::Conf(*second->Printer));
  const FixedPartial text("only in the first\n");
  first->Printer->Indent();
  first->AppendPartial(text);
  EXPECT_EQ(Text(*first), "    only in the first\n");
  EXPECT_EQ(Text(*second), "");
  EXPECT_EQ(PrinterPeer::Indent(*second->Printer), 0);
}

TEST(AppendPartialTest, NoPartialsOrTheClientAloneLeaveTheGeneratorAsItWas) {
  const plugin::InputFile file = FileWithPrefix("a");
  const auto gen = FromInputFile(file);
  gen->AppendPartial();
  EXPECT_EQ(Text(*gen), "");

  const auto client = partials::NewClient();
  const auto held = *client;
  gen->AppendPartial(held);
  EXPECT_EQ(Text(*gen), "");

  gen->Printer->P("line");
  gen->Printer->Indent();
  gen->Printer->Indent();
  gen->AppendPartial(held);
  gen->AppendPartial();
  EXPECT_EQ(Text(*gen), "line\n");
  EXPECT_EQ(PrinterPeer::Indent(*gen->Printer), 2);
}

TEST(AppendPartialTest, TextsFollowInListOrderWithNothingBetween) {
  const plugin::InputFile file = FileWithPrefix("a");
  const auto gen = FromInputFile(file);
  testsupport::BasePartial block;
  block.Init(nullptr);
  block.P("head");
  block.PIndent([&] { block.P("body"); });
  const FixedPartial last_without_feed("one\ntwo");
  const auto client = partials::NewClient();
  const auto held = *client;
  const FixedPartial single("three\n");
  gen->AppendPartial(block, last_without_feed, held, single);
  EXPECT_EQ(Text(*gen), "head\n    body\none\ntwo\nthree\n");
  EXPECT_EQ(PrinterPeer::Indent(*gen->Printer), 0);
}

TEST(AppendPartialTest, TakesTemporariesAndNamedPartialsAlike) {
  const plugin::InputFile file = FileWithPrefix("a");
  const auto gen = FromInputFile(file);
  const FixedPartial named("named\n");
  gen->AppendPartial(FixedPartial("made\n"), named);
  EXPECT_EQ(Text(*gen), "made\nnamed\n");
}

TEST(AppendPartialTest, PartialTwiceInTheListIsAskedAndPrintedTwice) {
  const plugin::InputFile file = FileWithPrefix("a");
  const auto gen = FromInputFile(file);
  const FixedPartial twice("t\n");
  gen->AppendPartial(twice, twice);
  EXPECT_EQ(twice.asked, 2);
  EXPECT_EQ(Text(*gen), "t\nt\n");
}

TEST(AppendPartialTest, LineOverTheLimitEndsOnlyThatPartialsText) {
  const plugin::InputFile file = FileWithPrefix("a");
  const auto gen = FromInputFile(file);
  const FixedPartial long_line("kept\n" + std::string(65536, 'x') + "\nlost\n");
  const FixedPartial next("next\nfull\n");
  gen->AppendPartial(long_line, next);
  EXPECT_EQ(Text(*gen), "kept\nnext\nfull\n");
}

TEST(AppendPartialTest, WithoutAPrinterTextsAreDropped) {
  const plugin::InputFile file = FileWithPrefix("a");
  fileGenerator gen{&file, nullptr, "a.quorvel.hex"};
  const FixedPartial text("t\n");
  gen.AppendPartial(text);
  EXPECT_EQ(gen.Printer, nullptr);
}

}  // namespace
}  // namespace generator
