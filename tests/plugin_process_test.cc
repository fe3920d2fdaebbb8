/*
 * Starts the plugin programs as child processes and checks what takes a real process to see: the
 * exit status or fatal signal, and the exact bytes on standard output and standard error. RunChild
 * gets the program, its argument list, the input and a ChildSetup that arranges the streams, and
 * its result is judged through ExitedWith or KilledBy. One program runs the real callback; the
 * other has a callback that fails, for tests that need a response with content.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <google/protobuf/compiler/plugin.pb.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/named_case.h"

namespace {

using google::protobuf::compiler::CodeGeneratorRequest;
using google::protobuf::compiler::CodeGeneratorResponse;
using testsupport::ChildResult;
using testsupport::ChildSetup;
using testsupport::RunChild;

const std::string kPlugin = QUORVEL_PLUGIN;
const std::string kFailingPlugin = FAILING_CALLBACK_PLUGIN;

// The first element of argv is the program's own name by convention, so the arguments under test
// come after it.
ChildResult RunPlugin(const std::string& input, const std::vector<std::string>& arguments = {}) {
  std::vector<std::string> argv = {kPlugin};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunChild(kPlugin, argv, input);
}

bool ExitedWith(const ChildResult& result, int status) {
  // WEXITSTATUS has a meaning only after a normal exit, hence the order; a child ended by a signal
  // does not match any status.
  return WIFEXITED(result.wait_status) && WEXITSTATUS(result.wait_status) == status;
}

bool KilledBy(const ChildResult& result, int signal) {
  return WIFSIGNALED(result.wait_status) && WTERMSIG(result.wait_status) == signal;
}

// A request for one file that has a package path.
CodeGeneratorRequest OneFileRequest(const std::string& name) {
  // The file declares no service, so a successful run on this request traces nothing and standard
  // error stays empty.
  CodeGeneratorRequest request;
  auto* file = request.add_proto_file();
  file->set_name(name);
  file->mutable_options()->set_go_package("example.com/a");
  request.add_file_to_generate(name);
  return request;
}

std::string Encoded(const CodeGeneratorRequest& request) {
  std::string bytes;
  EXPECT_TRUE(request.SerializeToString(&bytes));
  return bytes;
}

TEST(PluginProcessTest, ArgumentIsRefusedWithOneReport) {
  // The input would not parse as a request, yet the report is about the argument, and about the
  // first of the two alone.
  const ChildResult result = RunPlugin("unread input", {"--version", "more"});
  EXPECT_TRUE(ExitedWith(result, 1));
  EXPECT_EQ(result.err,
            "protoc-gen-quorvel: unknown argument \"--version\" (this program should be run by "
            "protoc, not directly)\n");
  EXPECT_EQ(result.out, "");
}

TEST(PluginProcessTest, ReportNamesLastElementOfProgramPath) {
  // The name in argv differs from the program started, so the report's prefix must come from argv.
  // The slash at the end is ignored and the directories are dropped.
  const ChildResult result = RunChild(kPlugin, {"/some/where/renamed-plugin/", "x"}, "");
  EXPECT_TRUE(ExitedWith(result, 1));
  EXPECT_TRUE(result.err.starts_with("renamed-plugin: unknown argument \"x\"")) << result.err;
}

TEST(PluginProcessTest, EmptyInputSucceedsSilently) {
  // Zero bytes are a valid encoding of an empty request, and the empty response is zero bytes as
  // well.
  const ChildResult result = RunPlugin("");
  EXPECT_TRUE(ExitedWith(result, 0));
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

TEST(PluginProcessTest, GarbageInputFails) {
  const ChildResult result = RunPlugin("this is not a request");
  EXPECT_TRUE(ExitedWith(result, 1));
  EXPECT_EQ(result.err, "protoc-gen-quorvel: proto: cannot parse invalid wire-format data\n");
  EXPECT_EQ(result.out, "");
}

TEST(PluginProcessTest, ClosedStandardInputIsReadError) {
  const ChildResult result = RunChild(kPlugin, {kPlugin}, "", ChildSetup{.close_stdin = true});
  EXPECT_TRUE(ExitedWith(result, 1));
  EXPECT_EQ(result.err, "protoc-gen-quorvel: read /dev/stdin: Bad file descriptor\n");
}

TEST(PluginProcessTest, LargeRequestIsReadToItsEnd) {
  CodeGeneratorRequest request = OneFileRequest("a.proto");
  // Eight megabytes are far more than one pipe buffer holds, so the request arrives over many
  // reads. A request cut short inside the comment would not parse, so status 0 shows that reading
  // went on to the end.
  request.mutable_proto_file(0)->mutable_source_code_info()->add_location()->set_leading_comments(
      std::string(8 << 20, 'c'));
  const ChildResult result = RunPlugin(Encoded(request));
  EXPECT_TRUE(ExitedWith(result, 0));
  EXPECT_EQ(result.err, "");
}

TEST(PluginProcessTest, LibraryDiagnosticsStayOffStandardError) {
  // Strings that are not valid UTF-8 make the protobuf library log.
  const ChildResult result = RunPlugin(Encoded(OneFileRequest("\xff\xfe.proto")));
  EXPECT_TRUE(ExitedWith(result, 0));
  EXPECT_EQ(result.err, "");
}

TEST(PluginProcessTest, CallbackErrorTravelsInResponse) {
  const ChildResult result = RunChild(kFailingPlugin, {kFailingPlugin}, "");
  // The status is 0 although the callback failed: its error is a field of the response, which must
  // therefore reach standard output intact.
  EXPECT_TRUE(ExitedWith(result, 0));
  EXPECT_EQ(result.err, "");
  CodeGeneratorResponse response;
  ASSERT_TRUE(response.ParseFromString(result.out));
  EXPECT_EQ(response.error(), "callback failed");
}

// A request protoc never sends: the files to generate listed against request
// order, one of them twice, and an unlisted file that declares a service.
TEST(PluginProcessTest, TracesMarkedFilesInRequestOrderOnce) {
  CodeGeneratorRequest request;
  for (const char* name : {"a.proto", "skipped.proto", "b.proto"}) {
    auto* file = request.add_proto_file();
    file->set_name(name);
    // Takes the first letter of the name, giving packages a, s and b. Without them the three
    // services named S would share one full name.
    file->set_package(std::string(name, 1));
    file->mutable_options()->set_go_package("example.com/" + file->package());
    file->add_service()->set_name("S");
  }
  for (const char* name : {"b.proto", "a.proto", "b.proto"}) request.add_file_to_generate(name);

  const ChildResult result = RunPlugin(Encoded(request));
  EXPECT_TRUE(ExitedWith(result, 0));
  EXPECT_EQ(result.out, "");
  // a.S comes before b.S although b.proto is listed first, b.S appears once although listed twice,
  // and s.S is absent. Nothing separates the two traces.
  EXPECT_EQ(
      result.err,
      "&{ServiceDescriptor{Syntax: proto2, FullName: a.S} S [] {a.proto .service[0]} {[]  }}"
      "&{ServiceDescriptor{Syntax: proto2, FullName: b.S} S [] {b.proto .service[0]} {[]  }}");
}

// A request for one file that declares service S; its trace carries a
// leading comment of `comment_size` bytes when that is not 0.
CodeGeneratorRequest ServiceRequest(size_t comment_size = 0) {
  CodeGeneratorRequest request = OneFileRequest("a.proto");
  auto* file = request.mutable_proto_file(0);
  file->add_service()->set_name("S");
  if (comment_size > 0) {
    auto* location = file->mutable_source_code_info()->add_location();
    location->add_path(6);
    location->add_path(0);
    location->set_leading_comments(std::string(comment_size, 'c'));
  }
  return request;
}

// The trace of ServiceRequest(comment_size).
std::string ServiceTrace(size_t comment_size = 0) {
  // Without a comment this is empty, and the blanks on both sides of it in the trace then stand
  // next to each other.
  const std::string leading =
      comment_size > 0 ? "//" + std::string(comment_size, 'c') + "\n" : std::string();
  return "&{ServiceDescriptor{Syntax: proto2, FullName: S} S [] {a.proto .service[0]} {[] " +
         leading + " }}";
}

struct StreamCase : testsupport::NamedCase {
  std::vector<std::string> arguments;
  std::string input;
  ChildSetup setup;
  int status;
  std::string err;
};

class StreamTest : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamTest, RunEndsAsTheStreamsAllow) {
  const StreamCase& c = GetParam();
  std::vector<std::string> argv = {kPlugin};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  const ChildResult result = RunChild(kPlugin, argv, c.input, c.setup);
  EXPECT_TRUE(ExitedWith(result, c.status)) << "wait status " << result.wait_status;
  EXPECT_EQ(result.out, "");
  // The size and a bare comparison are checked because EXPECT_EQ on the strings could print a
  // megabyte of trace.
  EXPECT_EQ(result.err.size(), c.err.size());
  EXPECT_TRUE(result.err == c.err) << result.err.substr(0, 200);
}

// Larger than a default pipe buffer, so a trace carrying it cannot be written in full before
// someone reads.
constexpr size_t kLargeComment = 1 << 20;

// A non-blocking read that finds no data yet must be waited out, not taken for an error or the
// end. With closed or full output the run fails even though the response to an empty input is
// itself empty. A lost reader of standard error changes no status: the refused argument still
// gives 1 and the lost trace still gives 0, with no death by SIGPIPE. The slow reader must receive
// the large trace complete.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamTest,
    testing::Values(StreamCase{{"NonBlockingInputFromAWriterThatPauses"},
                               {},
                               Encoded(ServiceRequest()),
                               {.stdin_nonblocking = true, .input_pauses = true},
                               0,
                               ServiceTrace()},
                    StreamCase{{"ClosedOutput"},
                               {},
                               "",
                               {.close_stdout = true},
                               1,
                               "protoc-gen-quorvel: write /dev/stdout: Bad file descriptor\n"},
                    StreamCase{{"OutputOnAFullDevice"},
                               {},
                               "",
                               {.stdout_full = true},
                               1,
                               "protoc-gen-quorvel: write /dev/stdout: No space left on device\n"},
                    StreamCase{
                        {"ReportWithoutReader"}, {"x"}, "", {.close_stderr_early = true}, 1, ""},
                    StreamCase{{"TraceWithoutReader"},
                               {},
                               Encoded(ServiceRequest(kLargeComment)),
                               {.close_stderr_early = true},
                               0,
                               ""},
                    StreamCase{{"LargeTraceToSlowNonBlockingError"},
                               {},
                               Encoded(ServiceRequest(kLargeComment)),
                               {.stderr_nonblocking = true, .stderr_read_slowly = true},
                               0,
                               ServiceTrace(kLargeComment)}),
    testsupport::kCaseName);

class BrokenPipeTest : public testing::TestWithParam<ChildSetup> {};

TEST_P(BrokenPipeTest, ClosedStandardOutputEndsBySigpipeWithoutReport) {
  // The failing plugin is used because its response has bytes to write, and writing them to a pipe
  // without a reader raises SIGPIPE. An ignored or blocked signal is inherited through exec, yet
  // the same death is expected in those setups too.
  const ChildResult result = RunChild(kFailingPlugin, {kFailingPlugin}, "", GetParam());
  EXPECT_TRUE(KilledBy(result, SIGPIPE)) << "wait status " << result.wait_status;
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Setups, BrokenPipeTest,
    testing::Values(ChildSetup{.close_stdout_early = true},
                    ChildSetup{.close_stdout_early = true, .sigpipe_ignored = true},
                    ChildSetup{.close_stdout_early = true, .sigpipe_blocked = true}),
    [](const auto& row) {
      // Each row sets at most one of the two flags, so the order of the tests does not matter and
      // the names stay distinct.
      if (row.param.sigpipe_ignored) return std::string("InheritedIgnored");
      if (row.param.sigpipe_blocked) return std::string("InheritedBlocked");
      return std::string("DefaultAction");
    });

}  // namespace
