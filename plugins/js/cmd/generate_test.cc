#include "plugins/js/cmd/generate.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin/service_text.h"
#include "tests/support/built_views.h"

namespace cmd {
namespace {

// Every trace that the callback hands out, one element per call.
struct Recorder {
  std::vector<std::string> traces;
  TraceSink Sink() {
    // The view is copied into a string, since it need not outlive the call. The sink points to
    // this recorder, which therefore has to outlive it.
    return [this](std::string_view trace) { traces.emplace_back(trace); };
  }
};

// A request of an imported file with a service, and three marked files: a
// with two services, one without services and b with one, in that order.
class GenerateTest : public testing::Test {
 protected:
  void SetUp() override {
    views_.AddProtoText("imp/dep.proto", R"(syntax = "proto3"; package imp; message M {}
           service Imported { rpc Call(M) returns (M); })",
                        false);
    views_.AddProtoText("a.proto", R"(syntax = "proto3"; package a; import "imp/dep.proto";
           service First { rpc One(imp.M) returns (imp.M); }
           service second_api { rpc Two(stream imp.M) returns (imp.M); })",
                        true);
    views_.AddProtoText("none.proto", R"(syntax = "proto2"; message N {})", true);
    views_.AddProtoText("b.proto", R"(syntax = "proto2"; service Last {})", true);
    views_.Build();
    imported_ = &views_.File("imp/dep.proto");
    a_ = &views_.File("a.proto");
    b_ = &views_.File("b.proto");
  }

  // The traces of the marked files' services, in request order.
  std::vector<std::string> Expected() const {
    return {plugin::ServiceText(*a_->Services[0]), plugin::ServiceText(*a_->Services[1]),
            plugin::ServiceText(*b_->Services[0])};
  }

  testsupport::BuiltViews views_;
  const plugin::InputFile* imported_ = nullptr;
  const plugin::InputFile* a_ = nullptr;
  const plugin::InputFile* b_ = nullptr;
};

TEST_F(GenerateTest, TracesMarkedFilesInRequestOrderOnePerCall) {
  // Lists the names in another order and b.proto twice. The traces must still follow the order of
  // the request's files, with b.proto traced once.
  auto& to_generate = *views_.Request().Request.mutable_file_to_generate();
  to_generate.Clear();
  for (const char* name : {"b.proto", "none.proto", "a.proto", "b.proto"}) {
    to_generate.Add(name);
  }
  Recorder recorder;
  EXPECT_EQ(GenerateTracingTo(views_.Request(), recorder.Sink()), std::nullopt);
  EXPECT_EQ(recorder.traces, Expected());
}

TEST_F(GenerateTest, TracesFollowOneAnotherDirectly) {
  std::string all;
  EXPECT_EQ(GenerateTracingTo(views_.Request(), [&](std::string_view trace) { all += trace; }),
            std::nullopt);
  const std::vector<std::string> expected = Expected();
  EXPECT_EQ(all, expected[0] + expected[1] + expected[2]);
  EXPECT_EQ(all.find('\n'), std::string::npos);
  EXPECT_EQ(all.front(), '&');
  EXPECT_NE(all.find("}}&{ServiceDescriptor{Syntax: proto2, FullName: Last}"), std::string::npos);
}

TEST_F(GenerateTest, ImportedFilesAreNeverTraced) {
  Recorder recorder;
  EXPECT_EQ(GenerateTracingTo(views_.Request(), recorder.Sink()), std::nullopt);
  for (const std::string& trace : recorder.traces) {
    EXPECT_EQ(trace.find("Imported"), std::string::npos) << trace;
  }
  ASSERT_EQ(imported_->Services.size(), 1u);
}

TEST(GenerateEmptyTest, NothingToGenerateWritesNoTraceAndSucceeds) {
  Recorder recorder;
  plugin::InputRequest empty;
  EXPECT_EQ(GenerateTracingTo(empty, recorder.Sink()), std::nullopt);

  testsupport::BuiltViews views;
  views.AddProtoText("dep.proto", R"(syntax = "proto3"; service S {})", false);
  views.Build();
  EXPECT_EQ(GenerateTracingTo(views.Request(), recorder.Sink()), std::nullopt);

  testsupport::BuiltViews without_services;
  without_services.AddProtoText("m.proto", R"(syntax = "proto3"; message M {})", true);
  without_services.Build();
  EXPECT_EQ(GenerateTracingTo(without_services.Request(), recorder.Sink()), std::nullopt);
  EXPECT_TRUE(recorder.traces.empty());
}

TEST(GenerateEmptyTest, EmptySinkDropsTheTraces) {
  testsupport::BuiltViews views;
  views.AddProtoText("s.proto", R"(syntax = "proto3"; service S {})", true);
  views.Build();
  EXPECT_EQ(GenerateTracingTo(views.Request(), nullptr), std::nullopt);
}

// Points standard error at the write end of a pipe while it lives.
class StandardErrorToPipe {
 public:
  StandardErrorToPipe() {
    EXPECT_EQ(pipe(ends_), 0);
    // Keeps a second descriptor for the real standard error, so that Restore can put it back.
    saved_ = dup(STDERR_FILENO);
    dup2(ends_[1], STDERR_FILENO);
    // Standard error is now the pipe's one write end in this process, so replacing it later lets
    // the reader see the end of the data.
    close(ends_[1]);
  }
  ~StandardErrorToPipe() {
    // Runs even if the test already restored, in which case Restore returns at once.
    Restore();
    if (ends_[0] >= 0) close(ends_[0]);
  }

  // Closes the read end: writes to standard error then meet a broken pipe.
  void CloseReader() {
    close(ends_[0]);
    // Marks the end as closed, so that Restore skips reading and the destructor does not close it
    // again.
    ends_[0] = -1;
  }

  // Puts standard error back and reads what was written meanwhile.
  std::string Restore() {
    if (saved_ < 0) return std::string();
    // Must come before the reading: it closes the pipe's write end, and without that the loop
    // would block after the last byte.
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    std::string text;
    char chunk[4096];
    ssize_t n = 0;
    while (ends_[0] >= 0 && (n = read(ends_[0], chunk, sizeof chunk)) > 0) {
      text.append(chunk, static_cast<size_t>(n));
    }
    return text;
  }

 private:
  int ends_[2] = {-1, -1};
  int saved_ = -1;
};

TEST_F(GenerateTest, WritesTheTracesToStandardError) {
  StandardErrorToPipe redirect;
  EXPECT_EQ(Generate(views_.Request()), std::nullopt);
  const std::vector<std::string> expected = Expected();
  // Reading starts after Generate has returned, so the traces together have to fit in the pipe's
  // buffer.
  EXPECT_EQ(redirect.Restore(), expected[0] + expected[1] + expected[2]);
}

TEST_F(GenerateTest, ClosedStandardErrorChangesNothingElse) {
  struct sigaction before = {};
  sigaction(SIGPIPE, nullptr, &before);
  {
    // The inner scope puts standard error back before the signal setting is examined.
    StandardErrorToPipe redirect;
    redirect.CloseReader();
    // With the reader gone, a write under the default SIGPIPE action would end the test process.
    EXPECT_EQ(Generate(views_.Request()), std::nullopt);
  }
  struct sigaction after = {};
  sigaction(SIGPIPE, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace cmd
