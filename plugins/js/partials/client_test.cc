#include "plugins/js/partials/client.h"

#include <gtest/gtest.h>

#include <string>

#include "plugins/js/printer/printer_peer.h"
#include "tests/support/test_partials.h"

namespace partials {
namespace {

using printer::PrinterConfig;
using printer::PrinterPeer;

TEST(NewClientTest, GivesAnEmptyTextWithoutAPrinter) {
  const auto client = NewClient();
  EXPECT_EQ(client->Printer, nullptr);
  const platform::ByteBuffer text = client->ToBuffer();
  EXPECT_EQ(text.Len(), 0u);
  // Both clients are alive during the comparison, so different pointers mean different objects.
  EXPECT_NE(NewClient(), client);
}

TEST(ClientPartialTest, GenAndInitChangeNothing) {
  PrinterConfig conf;
  // A step other than the default 4, so that a reset of the config would show.
  PrinterPeer::SetIndentStep(conf, 7);
  const auto client = NewClient();
  client->Gen();
  client->Init(nullptr);
  client->Init(&conf);
  EXPECT_EQ(client->Printer, nullptr);
  EXPECT_EQ(client->ToBuffer().Len(), 0u);
  EXPECT_EQ(PrinterPeer::IndentStep(conf), 7);
}

TEST(ClientPartialTest, EveryToBufferIsABufferOfItsOwn) {
  const auto client = NewClient();
  platform::ByteBuffer first = client->ToBuffer();
  first.Write("written");
  EXPECT_EQ(client->ToBuffer().Len(), 0u);
}

TEST(ClientPartialTest, AnswersAlikeDirectlyAsTheInterfaceAndAsACopy) {
  const auto client = NewClient();
  const clientPartial copy = *client;
  const PartialGeneratorBehavior& behavior = copy;
  const PartialGeneratorBehavior* place = client.get();
  EXPECT_EQ(client->ToBuffer().Len(), 0u);
  EXPECT_EQ(behavior.ToBuffer().Len(), 0u);
  EXPECT_EQ(place->ToBuffer().Len(), 0u);
  EXPECT_EQ(copy.Printer, nullptr);
}

TEST(ClientPartialTest, KeptOperationsFindNoPrinterAndTouchNothing) {
  const auto client = NewClient();
  bool ran = false;
  client->P("lost");
  client->PIndent([&] { ran = true; });
  client->AppendSubPartial();
  const auto other = NewClient();
  const PartialGeneratorBehavior* place = other.get();
  client->AppendSubPartial(&place);
  EXPECT_TRUE(ran);
  EXPECT_EQ(client->Printer, nullptr);
  EXPECT_EQ(client->ToBuffer().Len(), 0u);
}

TEST(ClientPartialTest, AbsorbedAmongOthersAddsNothing) {
  testsupport::BasePartial a;
  a.Init(nullptr);
  a.P("a");
  const auto client = NewClient();
  const PartialGeneratorBehavior* places[] = {&a, client.get(), &a};
  testsupport::BasePartial p;
  p.Init(nullptr);
  p.P("before");
  p.Printer->Indent();
  p.AppendSubPartial(&places[0], &places[1], &places[2]);
  EXPECT_EQ(std::string(p.ToBuffer().Bytes()), "before\n    a\n    a\n");
  EXPECT_EQ(PrinterPeer::Indent(*p.Printer), 1);
}

}  // namespace
}  // namespace partials
