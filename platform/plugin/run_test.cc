#include "platform/plugin/run.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/memory_streams.h"
#include "tests/support/named_case.h"

namespace plugin {
namespace {

using google::protobuf::compiler::CodeGeneratorRequest;
using google::protobuf::compiler::CodeGeneratorResponse;

// The request written in text form, encoded; required fields may be left out.
// Rows of the tables below are built before any test runs, so a fixture that
// does not parse stops the binary.
std::string Encoded(const std::string& text) {
  google::protobuf::TextFormat::Parser parser;
  // MissingRequiredField leaves out is_extension on purpose. This flag and
  // SerializePartialToString are both needed to get such a request into bytes, so that Run is the
  // one to refuse it.
  parser.AllowPartialMessage(true);
  CodeGeneratorRequest request;
  std::string bytes;
  if (!parser.ParseFromString(text, &request) || !request.SerializePartialToString(&bytes)) {
    std::fprintf(stderr, "fixture does not parse: %s\n", text.c_str());
    std::abort();
  }
  return bytes;
}

// Reports for these arguments start with the last path element, protoc-gen-quorvel. Like
// kNotDirectly and kFile it must stay above the tables that use it, because objects at namespace
// scope are initialized in the order of their definitions.
const std::vector<std::string> kArgs = {"/usr/bin/protoc-gen-quorvel"};

// The exit status of Run together with the number of times it called the callback.
struct RunResult {
  int status;
  int calls;
};

// Wraps the callback in a lambda that counts before it passes the request on. The count is held by
// reference and read after Run has returned.
RunResult RunWith(testsupport::MemoryStreams& streams, const std::vector<std::string>& args,
                  const GenerateFunc& generate) {
  int calls = 0;
  const int status = Run(args, streams.Streams(), [&](InputRequest& request) {
    ++calls;
    return generate(request);
  });
  return {status, calls};
}

platform::Status Succeed(InputRequest&) { return std::nullopt; }

// A failed parse marks the test as failed but does not end it. Zero bytes parse well and give an
// empty response.
CodeGeneratorResponse Decoded(const std::string& bytes) {
  CodeGeneratorResponse response;
  EXPECT_TRUE(response.ParseFromString(bytes));
  return response;
}

// What the streams do, and how far the run gets, in one failure row.
struct FailureIo {
  // Both errors are handed to the memory streams; a default error_code means that the operation
  // succeeds.
  std::error_code read_error;
  std::error_code write_error;
  // Expected counts of reads and callback calls, which together show the step at which the run
  // stopped.
  int reads;
  int calls;
};

// For rows refused because of their arguments: nothing is read and the callback is not called.
const FailureIo kBeforeReading = {{}, {}, 0, 0};
// For rows where the one read succeeds but decoding, the parameter or the packages stop the run
// before the callback.
const FailureIo kAfterReading = {{}, {}, 1, 0};
// The failing read is itself counted, hence 1 read and 0 calls.
FailureIo ReadFails(std::errc error) { return {std::make_error_code(error), {}, 1, 0}; }
// Writing is the last step, so by then the input has been read and the callback has been called
// once.
FailureIo WriteFails(std::errc error) { return {{}, std::make_error_code(error), 1, 1}; }

// One failing run. The report is the whole expected text of standard error, with the program name
// and the final line feed.
struct FailureCase : testsupport::NamedCase {
  std::vector<std::string> args;
  std::string input;
  std::string report;
  FailureIo io;
};

class RunFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(RunFailureTest, ReportsOnceAndWritesNoResponse) {
  const FailureCase& c = GetParam();
  testsupport::MemoryStreams streams(c.input);
  streams.read_error = c.io.read_error;
  streams.write_error = c.io.write_error;
  const RunResult result = RunWith(streams, c.args, Succeed);
  EXPECT_EQ(result.status, 1);
  // Comparing the whole text catches a second report as well as a wrong one.
  EXPECT_EQ(streams.errors, c.report);
  // This holds for WriteError too, so the memory streams must keep no bytes of a write that they
  // fail.
  EXPECT_EQ(streams.output, "");
  EXPECT_EQ(streams.reads, c.io.reads);
  EXPECT_EQ(result.calls, c.io.calls);
}

// Follows the quoted argument and ends the report, so rows using it add no line feed of their own.
const std::string kNotDirectly = " (this program should be run by protoc, not directly)\n";
// A file whose package path is accepted, so that a row can add just the part that has to fail. Its
// package name is a, the last element of x.y/a, which ConflictingPackageNames sets against the
// explicit name b.
const std::string kFile = R"(proto_file { name: "a.proto" options { go_package: "x.y/a" } })";

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFailureTest,
    testing::Values(
        FailureCase{{"Arguments"},
                    {"/usr/bin/protoc-gen-quorvel", "--help", "more"},
                    "",
                    "protoc-gen-quorvel: unknown argument \"--help\"" + kNotDirectly,
                    kBeforeReading},
        FailureCase{{"EmptyArgument"},
                    {"plugin", ""},
                    "",
                    "plugin: unknown argument \"\"" + kNotDirectly,
                    kBeforeReading},
        FailureCase{{"ArgumentWithLineFeed"},
                    {"plugin", "a\nb\xff"},
                    "",
                    "plugin: unknown argument \"a\\nb\\xff\"" + kNotDirectly,
                    kBeforeReading},
        FailureCase{{"ReadError"},
                    kArgs,
                    "",
                    "protoc-gen-quorvel: read /dev/stdin: Input/output error\n",
                    ReadFails(std::errc::io_error)},
        FailureCase{{"NoProgramPath"},
                    {},
                    "",
                    "protoc-gen-quorvel: read /dev/stdin: Bad file descriptor\n",
                    ReadFails(std::errc::bad_file_descriptor)},
        FailureCase{{"ProgramPathTrailingSlash"},
                    {"dir/name//"},
                    "\xff",
                    "name: proto: cannot parse invalid wire-format data\n",
                    kAfterReading},
        FailureCase{{"ProgramPathRoot"},
                    {"//"},
                    "\xff",
                    "/: proto: cannot parse invalid wire-format data\n",
                    kAfterReading},
        FailureCase{{"Garbage"},
                    kArgs,
                    "not a request",
                    "protoc-gen-quorvel: proto: cannot parse invalid wire-format data\n",
                    kAfterReading},
        FailureCase{{"MissingRequiredField"},
                    kArgs,
                    Encoded(kFile + R"(proto_file { options { uninterpreted_option {
                                         name { name_part: "x" } } } })"),
                    "protoc-gen-quorvel: proto: required field "
                    "google.protobuf.UninterpretedOption.NamePart.is_extension not set\n",
                    kAfterReading},
        FailureCase{{"BadPaths"},
                    kArgs,
                    Encoded(kFile + R"(parameter: "paths=")"),
                    "protoc-gen-quorvel: unknown path type \"\": want \"import\" or "
                    "\"source_relative\"\n",
                    kAfterReading},
        FailureCase{{"BadAnnotateCode"},
                    kArgs,
                    Encoded(R"(parameter: "annotate_code=TRUE")"),
                    "protoc-gen-quorvel: bad value for parameter \"annotate_code\": want "
                    "\"true\" or \"false\"\n",
                    kAfterReading},
        FailureCase{{"ModuleWithSourceRelative"},
                    kArgs,
                    Encoded(R"(parameter: "paths=source_relative,module=m")"),
                    "protoc-gen-quorvel: cannot use module= with paths=source_relative\n",
                    kAfterReading},
        FailureCase{{"NoPackagePathOfImportedFile"},
                    kArgs,
                    Encoded(kFile + R"(proto_file { name: "dep.proto" }
                                       file_to_generate: "a.proto")"),
                    "protoc-gen-quorvel: cannot determine the package path for \"dep.proto\"\n"
                    "\n"
                    "Specify either:\n"
                    "\t• a go_package option in the file's .proto source, or\n"
                    "\t• an M item on the protoc command line: "
                    "--quorvel_opt=M<file name>=<package path>\n"
                    "\n"
                    "For more information, see "
                    "https://github.com/quorvel/protoc-gen-quorvel#package-paths\n"
                    "\n",
                    kAfterReading},
        FailureCase{{"InvalidPackagePath"},
                    kArgs,
                    Encoded(R"(proto_file { name: "a.proto" options { go_package: "abc" } })"),
                    "protoc-gen-quorvel: invalid package path \"abc\" for \"a.proto\"\n"
                    "\n"
                    "A package path must contain at least one period (\".\") or forward "
                    "slash (\"/\").\n"
                    "\n"
                    "For more information, see "
                    "https://github.com/quorvel/protoc-gen-quorvel#package-paths\n"
                    "\n",
                    kAfterReading},
        FailureCase{
            {"ConflictingPackageNames"},
            kArgs,
            Encoded(kFile + R"(proto_file { name: "b.proto" options { go_package: "x.y/a;b" } })"),
            "protoc-gen-quorvel: conflicting package names for package path \"x.y/a\": "
            "a (a.proto) and b (b.proto)\n",
            kAfterReading},
        FailureCase{{"WriteError"},
                    kArgs,
                    Encoded(R"(parameter: "x")"),
                    "protoc-gen-quorvel: write /dev/stdout: No space left on device\n",
                    WriteFails(std::errc::no_space_on_device)}),
    testsupport::kCaseName);

// No input is a valid encoding of an empty request, so the run succeeds. With no files, features
// or error the response is empty as well and encodes to zero bytes.
TEST(RunTest, EmptyInputCallsBackOnceAndWritesNoBytes) {
  testsupport::MemoryStreams streams;
  // Afterwards this is just compared with nullptr: the request is a local variable of Serve and is
  // gone once Run returns.
  const InputRequest* seen = nullptr;
  const RunResult result = RunWith(streams, kArgs, [&](InputRequest& request) {
    seen = &request;
    EXPECT_EQ(request.Request.ByteSizeLong(), 0u);
    return std::nullopt;
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.calls, 1);
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(streams.output, "");
  EXPECT_EQ(streams.errors, "");
}

// The callback gets the parameter string whole and not split up. Neither the M item for z.proto, a
// file that the request does not have, nor the name foo makes the run fail.
TEST(RunTest, CallbackSeesDecodedRequest) {
  testsupport::MemoryStreams streams(Encoded(kFile + R"(parameter: "Mz.proto=z.z/z,foo=bar"
                                                 file_to_generate: "a.proto")"));
  // Copied out inside the callback, because the request does not outlive the run.
  std::string parameter;
  const RunResult result = RunWith(streams, kArgs, [&](InputRequest& request) {
    parameter = request.Request.parameter();
    return std::nullopt;
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(parameter, "Mz.proto=z.z/z,foo=bar");
  EXPECT_EQ(streams.output, "");
}

TEST(RunTest, RunOnLeavesTheRequestAndItsViewsInPlace) {
  testsupport::MemoryStreams streams(Encoded(kFile + R"(file_to_generate: "a.proto")"));
  InputRequest request;
  const InputFile* seen = nullptr;
  EXPECT_EQ(RunOn(request, kArgs, streams.Streams(),
                  [&](InputRequest& served) {
                    EXPECT_EQ(&served, &request);
                    seen = served.Files.at(0);
                    return std::nullopt;
                  }),
            0);
  ASSERT_EQ(request.Files.size(), 1u);
  EXPECT_EQ(request.Files[0], seen);
  EXPECT_TRUE(request.Files[0]->Generate);
  EXPECT_EQ(request.Files[0]->Desc, request.Pool.FindFileByName("a.proto"));
  EXPECT_EQ(request.Request.file_to_generate_size(), 1);
}

// The callback adds a file and a feature before it fails, so the test can show that both are
// dropped. The line feed in its error arrives unchanged, and standard error stays empty because
// the run itself succeeded.
TEST(RunTest, CallbackErrorTravelsAloneInResponse) {
  testsupport::MemoryStreams streams(Encoded(kFile));
  const RunResult result = RunWith(streams, kArgs, [](InputRequest& request) {
    request.GeneratedFiles.push_back({"a.quorvel.hex", "text"});
    request.SupportedFeatures = 1;
    return platform::Error{"it broke\nbadly"};
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(streams.errors, "");
  EXPECT_EQ(streams.writes, 1);
  const CodeGeneratorResponse response = Decoded(streams.output);
  EXPECT_EQ(response.error(), "it broke\nbadly");
  EXPECT_EQ(response.file_size(), 0);
  EXPECT_FALSE(response.has_supported_features());
}

// The callback both records an error and returns one; the recorded one must not be overwritten.
TEST(RunTest, EarlierRecordedErrorIsKept) {
  testsupport::MemoryStreams streams;
  RunWith(streams, kArgs, [](InputRequest& request) {
    request.RecordedError = platform::Error{"first"};
    return platform::Error{"second"};
  });
  EXPECT_EQ(Decoded(streams.output).error(), "first");
}

// Whether there is an error depends on the optional holding a value, not on its text. An error
// with empty text must therefore still set the field, which has_error shows and error() could not.
TEST(RunTest, EmptyCallbackErrorStillTravels) {
  testsupport::MemoryStreams streams;
  RunWith(streams, kArgs, [](InputRequest&) { return platform::Error{""}; });
  EXPECT_TRUE(Decoded(streams.output).has_error());
}

TEST(RunTest, GeneratedFilesInOrderWithFeaturesOnlyWhenSet) {
  // The length is given because the literal starts with a zero byte, at which the string would
  // otherwise end. The byte 0xff is not valid UTF-8, so this also shows that content passes
  // through unchanged.
  const std::string binary("\0\xff\n", 3);
  for (const uint64_t features : {uint64_t{0}, uint64_t{3}}) {
    testsupport::MemoryStreams streams;
    RunWith(streams, kArgs, [&](InputRequest& request) {
      // The name b comes before a, so a response that sorted its files would fail the test.
      request.GeneratedFiles.push_back({"b/x.quorvel.hex", binary});
      request.GeneratedFiles.push_back({"a/x.quorvel.hex", ""});
      request.SupportedFeatures = features;
      return std::nullopt;
    });
    const CodeGeneratorResponse response = Decoded(streams.output);
    EXPECT_FALSE(response.has_error());
    ASSERT_EQ(response.file_size(), 2);
    EXPECT_EQ(response.file(0).name(), "b/x.quorvel.hex");
    EXPECT_EQ(response.file(0).content(), binary);
    EXPECT_EQ(response.file(1).name(), "a/x.quorvel.hex");
    EXPECT_EQ(response.has_supported_features(), features != 0);
    // For features 0 the field is absent and the getter gives its default, 0, so the comparison
    // holds in both rounds.
    EXPECT_EQ(response.supported_features(), features);
  }
}

// Names the callback generates under the module example.com/m, and what must come of them.
struct ModuleCase : testsupport::NamedCase {
  std::vector<std::string> names;
  std::vector<std::string> sent;  // names in the response, or
  std::string error;              // its error alone
};

class RunModuleTest : public testing::TestWithParam<ModuleCase> {};

TEST_P(RunModuleTest, PrefixRemovedOrResponseIsError) {
  testsupport::MemoryStreams streams(Encoded(R"(parameter: "module=example.com/m")"));
  const RunResult result = RunWith(streams, kArgs, [](InputRequest& request) {
    // GetParam is static, so the lambda reaches it without a capture.
    for (const std::string& name : GetParam().names) request.GeneratedFiles.push_back({name, "c"});
    // Set for every row, so that the last expectation can see it dropped when the response is an
    // error.
    request.SupportedFeatures = 1;
    return std::nullopt;
  });
  EXPECT_EQ(result.status, 0);
  const CodeGeneratorResponse response = Decoded(streams.output);
  // An absent error reads as an empty string, which is what the row without an error expects.
  EXPECT_EQ(response.error(), GetParam().error);
  std::vector<std::string> sent;
  for (const auto& file : response.file()) sent.push_back(file.name());
  EXPECT_EQ(sent, GetParam().sent);
  EXPECT_EQ(response.has_supported_features(), GetParam().error.empty());
}

// Follows the full generated name in the error. As a plain array it needs a std::string on its
// left before + can join them.
const char kMismatch[] = ": generated file does not match prefix \"example.com/m\"";

INSTANTIATE_TEST_SUITE_P(Cases, RunModuleTest,
                         testing::Values(ModuleCase{{"Removed"},
                                                    {"example.com/m/a/x.quorvel.hex",
                                                     "example.com/m/y"},
                                                    {"a/x.quorvel.hex", "y"},
                                                    ""},
                                         ModuleCase{{"OtherDirectory"},
                                                    {"example.com/m/a", "other/x.quorvel.hex"},
                                                    {},
                                                    std::string("other/x.quorvel.hex") + kMismatch},
                                         ModuleCase{{"NoSlashAfterPrefix"},
                                                    {"example.com/mx"},
                                                    {},
                                                    std::string("example.com/mx") + kMismatch},
                                         ModuleCase{{"PrefixAlone"},
                                                    {"example.com/m"},
                                                    {},
                                                    std::string("example.com/m") + kMismatch}),
                         testsupport::kCaseName);

}  // namespace
}  // namespace plugin
