/*
 * Checks the plugin end to end by starting the real protoc as a child process and looking at its
 * exit status and standard error. A test writes .proto sources into a fresh temporary directory,
 * or points at the examples, then calls Protoc, which builds the command line and hands it to
 * RunChild. The traces are expected on standard error because a plugin's standard output carries
 * its response to protoc. protoc's own messages arrive on the same stream, so an expected text can
 * hold both.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ChildResult;
using testsupport::RunChild;

const std::string kPlugin = QUORVEL_PLUGIN;
const std::string kProtoc = PROTOC;
const std::string kExamples = EXAMPLES_DIR;

// A child killed by a signal has no exit status, so WIFEXITED is tested first and a crash cannot
// pass for an ordinary failure.
bool ExitedWith(const ChildResult& result, int status) {
  return WIFEXITED(result.wait_status) && WEXITSTATUS(result.wait_status) == status;
}

// The traces with every method reference's digits left out.
std::string WithoutAddresses(const std::string& traces) {
  // Addresses can change from run to run. One "0x" stays for each, so [0x4a10 0x4b20] becomes [0x
  // 0x] and the number of methods is still compared.
  return std::regex_replace(traces, std::regex("0x[0-9a-f]+"), "0x");
}

// A directory of .proto files that protoc compiles with this plugin; the
// output directory is its subdirectory "out".
class ProtocTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorvel-protoc-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why pattern is a mutable string and
    // becomes root_ afterwards. If it fails, the assertion leaves SetUp and GoogleTest skips the
    // test body.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // protoc does not create a missing output directory, and OutputIsEmpty needs one to look at.
    fs::create_directory(root_ / "out");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& name, const std::string& source) {
    fs::create_directories((root_ / name).parent_path());
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before protoc reads it.
    std::ofstream(root_ / name) << source;
  }

  // Runs protoc on files, found in this directory or where flags point.
  ChildResult Protoc(const std::vector<std::string>& files,
                     const std::vector<std::string>& flags = {}) {
    std::vector<std::string> argv = {kProtoc, "--plugin=protoc-gen-quorvel=" + kPlugin,
                                     "--quorvel_out=" + (root_ / "out").string(),
                                     "-I" + root_.string()};
    // Include paths in flags come after root_, so a file written by the test is found before one
    // of the same name elsewhere.
    argv.insert(argv.end(), flags.begin(), flags.end());
    argv.insert(argv.end(), files.begin(), files.end());
    return RunChild(kProtoc, argv, "");
  }

  bool OutputIsEmpty() const { return fs::is_empty(root_ / "out"); }

 private:
  fs::path root_;
};

TEST_F(ProtocTest, ExampleRunTracesItsServicesAndWritesNoFiles) {
  const ChildResult result =
      Protoc({"demo/greet.proto", "demo/messages.proto"}, {"-I" + kExamples});
  EXPECT_TRUE(ExitedWith(result, 0)) << result.err;
  EXPECT_TRUE(OutputIsEmpty());
  // A trace ends with {[detached comments] leading trailing}. GreeterApi has no trailing comment,
  // which leaves one space before the brace; Watcher has no comments at all, which leaves two
  // after the empty brackets.
  EXPECT_EQ(WithoutAddresses(result.err),
            "&{ServiceDescriptor{Syntax: proto3, FullName: demo.greeter_api, Methods: ["
            "{Name: SayHello, Input: demo.HelloRequest, Output: demo.HelloReply}, "
            "{Name: Chat, Input: demo.HelloRequest, Output: demo.HelloReply, "
            "IsStreamingClient: true, IsStreamingServer: true}]} GreeterApi [0x 0x] "
            "{demo/greet.proto .service[0]} {[// Services of the demo.\n] "
            "// Greets callers, once or in a conversation.\n"
            "// Every method answers with a HelloReply.\n }}"
            "&{ServiceDescriptor{Syntax: proto3, FullName: demo.Watcher, Methods: ["
            "{Name: Watch, Input: demo.HelloRequest, Output: demo.HelloReply, "
            "IsStreamingServer: true}]} Watcher [0x] {demo/greet.proto .service[1]} {[]  }}");
}

TEST_F(ProtocTest, ImportedFilesAreNotTracedAndRequestOrderWins) {
  Write("dep.proto",
        "syntax = \"proto2\";\npackage dep;\noption go_package = \"example.com/dep\";\n"
        "message Ping {}\nservice Imported { rpc Do(Ping) returns (Ping); }\n");
  Write("top.proto",
        "syntax = \"proto3\";\nimport \"dep.proto\";\noption go_package = \"example.com/top\";\n"
        "service Top { rpc Do(dep.Ping) returns (dep.Ping); }\n");
  Write("other.proto",
        "syntax = \"proto2\";\noption go_package = \"example.com/other\";\nservice other_one {}\n");

  // Only top.proto and other.proto are generated; dep.proto is only imported.
  const ChildResult imported = Protoc({"other.proto", "top.proto"});
  EXPECT_TRUE(ExitedWith(imported, 0)) << imported.err;
  // A service without methods has no Methods part and shows an empty reference list.
  EXPECT_EQ(WithoutAddresses(imported.err),
            "&{ServiceDescriptor{Syntax: proto2, FullName: other_one} OtherOne [] "
            "{other.proto .service[0]} {[]  }}"
            "&{ServiceDescriptor{Syntax: proto3, FullName: Top, Methods: ["
            "{Name: Do, Input: dep.Ping, Output: dep.Ping}]} Top [0x] "
            "{top.proto .service[0]} {[]  }}");

  // Listed after its importer, dep.proto still comes first in the request.
  const ChildResult both = Protoc({"top.proto", "dep.proto"});
  EXPECT_TRUE(ExitedWith(both, 0)) << both.err;
  EXPECT_TRUE(both.err.starts_with("&{ServiceDescriptor{Syntax: proto2, FullName: dep.Imported"))
      << both.err;
  // Traces follow one another without a separator, so the first one's closing braces touch the
  // second.
  EXPECT_NE(both.err.find("}}&{ServiceDescriptor{Syntax: proto3, FullName: Top"),
            std::string::npos);
}

TEST_F(ProtocTest, ParametersArriveThroughQuorvelOpt) {
  Write("a.proto", "syntax = \"proto3\";\nmessage M {}\n");
  const ChildResult mapped =
      Protoc({"a.proto"}, {"--quorvel_opt=Ma.proto=example.com/a,paths=source_relative"});
  EXPECT_TRUE(ExitedWith(mapped, 0)) << mapped.err;
  // The M parameter supplies the package path that a.proto lacks, and a file without services
  // gives no trace, hence the empty text.
  EXPECT_EQ(mapped.err, "");

  const ChildResult bad = Protoc({"a.proto"}, {"--quorvel_opt=Ma.proto=example.com/a,paths=bogus"});
  EXPECT_TRUE(ExitedWith(bad, 1));
  EXPECT_EQ(bad.err,
            "protoc-gen-quorvel: unknown path type \"bogus\": want \"import\" or "
            "\"source_relative\"\n"
            "--quorvel_out: protoc-gen-quorvel: Plugin failed with status code 1.\n");
  EXPECT_TRUE(OutputIsEmpty());
}

TEST_F(ProtocTest, FileWithoutPackagePathFailsTheRun) {
  Write("a.proto", "syntax = \"proto3\";\nmessage M {}\n");
  const ChildResult result = Protoc({"a.proto"});
  EXPECT_TRUE(ExitedWith(result, 1));
  EXPECT_TRUE(result.err.starts_with(
      "protoc-gen-quorvel: cannot determine the package path for \"a.proto\"\n\n"))
      << result.err;
  // Together with the check above this pins both ends of the output, the plugin's error and
  // protoc's closing report, and leaves the text between them open.
  EXPECT_NE(result.err.find("\n\n--quorvel_out: protoc-gen-quorvel: Plugin failed with status "
                            "code 1.\n"),
            std::string::npos)
      << result.err;
}

TEST_F(ProtocTest, ProtocRefusesProto3OptionalBeforeThePluginRuns) {
  Write("o.proto",
        "syntax = \"proto3\";\noption go_package = \"example.com/o\";\n"
        "message M { optional int32 a = 1; }\n");
  const ChildResult result = Protoc({"o.proto"});
  EXPECT_TRUE(ExitedWith(result, 1));
  // The source sets go_package, so a missing package path cannot be the cause of the failure. The
  // message is protoc's own, and only its beginning is compared.
  EXPECT_TRUE(result.err.starts_with(
      "o.proto: is a proto3 file that contains optional fields, but code generator "
      "protoc-gen-quorvel hasn't been updated to support optional fields in proto3."))
      << result.err;
}

}  // namespace
