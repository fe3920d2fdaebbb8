// Requests of hostile shape through the whole in-process run with the real
// callback. Their sizes are chosen so that anything worse than about linear
// work in the input's size would not finish.

#include <google/protobuf/compiler/plugin.pb.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/plugin/input_message.h"
#include "platform/plugin/run.h"
#include "plugins/js/cmd/generate.h"
#include "tests/support/memory_streams.h"
#include "tests/support/named_case.h"
#include "tests/support/wire.h"

namespace {

using google::protobuf::compiler::CodeGeneratorRequest;
using testsupport::kEndGroup;
using testsupport::kLengthDelimited;
using testsupport::kStartGroup;
using testsupport::Tag;
using testsupport::Varint;

constexpr size_t kMillion = 1'000'000;
constexpr size_t kTenMegabytes = 10 << 20;
constexpr size_t kHundredMegabytes = 100 << 20;
constexpr std::string_view kInvalidWireFormat =
    "protoc-gen-quorvel: proto: cannot parse invalid wire-format data\n";

// What one run did.
struct Outcome {
  // Differs from both statuses the tests expect, 0 and 1, so a value that was not set cannot pass.
  int status = -1;
  // Counted apart from the bytes, since writing an empty response and not writing at all look the
  // same in `output`.
  int output_writes = 0;
  std::string output;
  int reports = 0;
  std::string report;
  size_t traces = 0;
};

// Runs the plugin in this process on input held in memory and gathers what it did. `inspect` gets
// the parsed request before the real callback does. An error from it returns before anything is
// generated; nullopt, which the default gives, lets generation go on.
Outcome RunOn(
    const std::string& input,
    const plugin::GenerateFunc& inspect = [](plugin::InputRequest&) { return std::nullopt; }) {
  Outcome outcome;
  testsupport::MemoryStreams io(input);
  outcome.status =
      plugin::Run({"protoc-gen-quorvel"}, io.Streams(), [&](plugin::InputRequest& request) {
        if (auto error = inspect(request)) return error;
        return cmd::GenerateTracingTo(request, [&](std::string_view) { ++outcome.traces; });
      });
  outcome.output_writes = io.writes;
  outcome.output = std::move(io.output);
  outcome.reports = io.reports;
  outcome.report = std::move(io.errors);
  return outcome;
}

std::string Repeated(std::string_view piece, size_t times) {
  std::string bytes;
  bytes.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) bytes.append(piece);
  return bytes;
}

// A request field holding one file holding `depth` messages, each nested in
// the one before, the innermost one empty.
std::string NestedMessages(size_t depth) {
  // A length-delimited header states the size of what it encloses, so the headers are made from
  // the inside out and written in reverse. For depth 2 the inner message is a tag and length 0, 2
  // bytes; the outer one is a tag and length 2, now 4 bytes; the file is a tag and length 4, 6
  // bytes in all. Putting each header in front of one growing string would copy all earlier bytes
  // at every level.
  constexpr uint32_t kProtoFile = 15, kMessageType = 4, kNestedType = 3;
  std::vector<std::string> headers;  // innermost first
  size_t inner_size = 0;
  for (size_t level = depth; level > 0; --level) {
    // Only the outermost message is a field of the file; the others are fields of the message
    // around them.
    const uint32_t field = level == 1 ? kMessageType : kNestedType;
    headers.push_back(Tag(field, kLengthDelimited) + Varint(inner_size));
    // Now the size of this message with its header, which is the content size of the next one
    // outward.
    inner_size += headers.back().size();
  }
  std::string bytes = Tag(kProtoFile, kLengthDelimited) + Varint(inner_size);
  for (auto header = headers.rbegin(); header != headers.rend(); ++header) bytes += *header;
  return bytes;
}

std::string Encoded(const CodeGeneratorRequest& request) {
  std::string bytes;
  EXPECT_TRUE(request.SerializeToString(&bytes));
  return bytes;
}

// A request that generates one file of that name, with a package path unless
// it is empty, and a service.
CodeGeneratorRequest OneFile(const std::string& name, const std::string& go_package) {
  CodeGeneratorRequest request;
  auto* file = request.add_proto_file();
  file->set_name(name);
  // For an empty path the file gets no options at all, rather than a go_package set to the empty
  // string.
  if (!go_package.empty()) file->mutable_options()->set_go_package(go_package);
  file->add_message_type()->set_name("M");
  auto* service = file->add_service();
  service->set_name("S");
  auto* method = service->add_method();
  method->set_name("Do");
  // The leading dot makes the name absolute: message M of this file, which has no package.
  method->set_input_type(".M");
  method->set_output_type(".M");
  request.add_file_to_generate(name);
  return request;
}

std::string TenMegabyteName() { return std::string(kTenMegabytes, 'n') + ".proto"; }

// Holds functions, not strings, so that each input and expected report is built when its case runs
// and the many megabytes of all cases are not in memory together. Lambdas without captures convert
// to these pointers.
struct FailureCase : testsupport::NamedCase {
  std::string (*input)();
  std::string (*report_begins)();
};

class HostileFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(HostileFailureTest, ReportsOnceAndWritesNothing) {
  const Outcome outcome = RunOn(GetParam().input());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.output_writes, 0);
  EXPECT_EQ(outcome.reports, 1);
  // Compared inside EXPECT_TRUE, with the message cut to 200 bytes, because a plain comparison
  // would print megabytes on a mismatch.
  EXPECT_TRUE(outcome.report.starts_with(GetParam().report_begins()))
      << outcome.report.substr(0, 200);
  EXPECT_TRUE(outcome.report.ends_with('\n'));
}

std::string InvalidWireFormat() { return std::string(kInvalidWireFormat); }

// Groups use field 99, which the request type does not define, so the decoder meets them as
// unknown fields. In MillionNestedGroups every start has its end, which leaves the depth as the
// reason to refuse it. Two length cases promise INT32_MAX and 2^62 bytes where three follow.
// LengthOfElevenBytes spends eleven bytes on a length, one more than a varint may have.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HostileFailureTest,
    testing::Values(
        FailureCase{{"MillionNestedGroups"},
                    [] {
                      return Repeated(Tag(99, kStartGroup), kMillion) +
                             Repeated(Tag(99, kEndGroup), kMillion);
                    },
                    InvalidWireFormat},
        FailureCase{{"MillionUnclosedGroups"},
                    [] { return Repeated(Tag(99, kStartGroup), kMillion); },
                    InvalidWireFormat},
        FailureCase{
            {"MillionNestedMessages"}, [] { return NestedMessages(kMillion); }, InvalidWireFormat},
        FailureCase{{"LengthFarBeyondInput"},
                    [] { return Tag(15, kLengthDelimited) + Varint(INT32_MAX) + "abc"; },
                    InvalidWireFormat},
        FailureCase{{"LengthBeyondAnyMessage"},
                    [] { return Tag(99, kLengthDelimited) + Varint(uint64_t{1} << 62) + "abc"; },
                    InvalidWireFormat},
        FailureCase{{"LengthOfElevenBytes"},
                    [] { return Tag(15, kLengthDelimited) + std::string(10, '\xff') + "\x01"; },
                    InvalidWireFormat},
        FailureCase{{"NestedLengthBeyondItsMessage"},
                    [] {
                      // The name claims 1000 bytes and has one. The file around it is 4 bytes
                      // long, a tag, a two-byte length and the letter, and is announced correctly,
                      // so the inner length is the one that does not fit.
                      const std::string file = Tag(1, kLengthDelimited) + Varint(1000) + "a";
                      return Tag(15, kLengthDelimited) + Varint(file.size()) + file;
                    },
                    InvalidWireFormat},
        FailureCase{{"TenMegabyteNameWithoutPackagePath"},
                    [] { return Encoded(OneFile(TenMegabyteName(), "")); },
                    [] {
                      return "protoc-gen-quorvel: cannot determine the package path for \"" +
                             TenMegabyteName() + "\"\n";
                    }},
        FailureCase{{"TenMegabyteNameToGenerateOnly"},
                    [] {
                      CodeGeneratorRequest request = OneFile("a.proto", "example.com/a");
                      // Listed for generation without a proto_file entry of that name. The entry
                      // for a.proto is complete, so the report concerns the long name.
                      request.add_file_to_generate(TenMegabyteName());
                      return Encoded(request);
                    },
                    [] {
                      return "protoc-gen-quorvel: no descriptor for generated file: " +
                             TenMegabyteName() + "\n";
                    }},
        FailureCase{{"TenMegabytesOfInvalidUtf8InName"},
                    [] { return Encoded(OneFile(std::string(kTenMegabytes, '\xff'), "")); },
                    [] {
                      // Each invalid byte is reported as four characters, a backslash and xff, so
                      // ten megabytes of name become forty in the report.
                      return "protoc-gen-quorvel: cannot determine the package path for \"" +
                             Repeated("\\xff", kTenMegabytes) + "\"\n";
                    }},
        FailureCase{{"HundredMegabyteParameterEndingInBadValue"},
                    [] {
                      CodeGeneratorRequest request;
                      // The repeated piece is 13 bytes long, which puts 8,065,969 accepted
                      // settings before the one bad value at the very end.
                      request.set_parameter(Repeated("paths=import,", kHundredMegabytes / 13) +
                                            "paths=bogus");
                      return Encoded(request);
                    },
                    [] {
                      return std::string(
                          "protoc-gen-quorvel: unknown path type \"bogus\": "
                          "want \"import\" or \"source_relative\"\n");
                    }},
        FailureCase{{"HundredMegabyteParameterValue"},
                    [] {
                      CodeGeneratorRequest request;
                      // The expected report names the parameter without repeating its value, so it
                      // stays short however long the value is.
                      request.set_parameter("annotate_code=" + std::string(kHundredMegabytes, 't'));
                      return Encoded(request);
                    },
                    [] {
                      return std::string(
                          "protoc-gen-quorvel: bad value for parameter "
                          "\"annotate_code\": want \"true\" or \"false\"\n");
                    }}),
    testsupport::kCaseName);

struct SuccessCase : testsupport::NamedCase {
  std::string (*input)();
  // One trace is expected for each service in the files to generate.
  size_t traces;
};

class HostileSuccessTest : public testing::TestWithParam<SuccessCase> {};

TEST_P(HostileSuccessTest, GeneratesAndWritesTheEmptyResponse) {
  const Outcome outcome = RunOn(GetParam().input());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.reports, 0) << outcome.report.substr(0, 200);
  // One write although the output is empty: the response serializes to zero bytes and is still
  // handed to the stream.
  EXPECT_EQ(outcome.output_writes, 1);
  EXPECT_EQ(outcome.output, "");
  EXPECT_EQ(outcome.traces, GetParam().traces);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, HostileSuccessTest,
    testing::Values(
        SuccessCase{{"HundredMegabytesOfCommas"},
                    [] {
                      CodeGeneratorRequest request;
                      // Commas alone make only empty entries, which are accepted, and without a
                      // file there is no service to trace.
                      request.set_parameter(std::string(kHundredMegabytes, ','));
                      return Encoded(request);
                    },
                    0},
        SuccessCase{{"HundredMegabytesOfOneMapping"},
                    [] {
                      // Only the mapping gives the file a package path.
                      CodeGeneratorRequest request = OneFile("a.proto", "");
                      // The piece is 26 bytes long, so the same mapping comes 4,032,984 times,
                      // each time followed by an empty entry. Repeating a mapping is no error.
                      request.set_parameter(
                          Repeated("Ma.proto=example.com/a;a,,", kHundredMegabytes / 26));
                      return Encoded(request);
                    },
                    1},
        SuccessCase{{"MillionDistinctMappings"},
                    [] {
                      CodeGeneratorRequest request = OneFile("a.proto", "example.com/a");
                      std::string parameter;
                      // For i = 7 the entry is "Mf7.proto=example.com/p7;p,". None of the mapped
                      // names is a.proto, which therefore relies on its own go_package.
                      for (size_t i = 0; i < kMillion; ++i) {
                        const std::string n = std::to_string(i);
                        parameter += "Mf" + n + ".proto=example.com/p" + n + ";p,";
                      }
                      request.set_parameter(parameter);
                      return Encoded(request);
                    },
                    1},
        SuccessCase{{"TenMegabyteName"},
                    [] { return Encoded(OneFile(TenMegabyteName(), "example.com/a")); },
                    1},
        SuccessCase{{"TenMegabyteNameMapped"},
                    [] {
                      // The long name occurs three times in the request: in the file, in the list
                      // to generate and in the mapping, which alone supplies the package path.
                      CodeGeneratorRequest request = OneFile(TenMegabyteName(), "");
                      request.set_parameter("M" + TenMegabyteName() + "=example.com/a");
                      return Encoded(request);
                    },
                    1},
        SuccessCase{{"TenMegabyteNameOfParentDirectories"},
                    [] {
                      return Encoded(
                          OneFile(Repeated("../", kTenMegabytes / 3) + "a.proto", "a/b/c"));
                    },
                    1},
        SuccessCase{{"TenMegabytePackagePath"},
                    [] { return Encoded(OneFile("a.proto", Repeated("a/./", kTenMegabytes / 4))); },
                    1},
        SuccessCase{{"HundredThousandServices"},
                    [] {
                      CodeGeneratorRequest request = OneFile("a.proto", "example.com/a");
                      auto* file = request.mutable_proto_file(0);
                      const auto service = file->service(0);
                      // Starts at 1 because OneFile already made service 0, named S; the added
                      // ones need distinct names, S1 to S99999, for the file to build. Scanning
                      // all locations anew for each service would take about ten billion steps.
                      for (int i = 1; i < 100'000; ++i) {
                        auto* copy = file->add_service();
                        *copy = service;
                        copy->set_name("S" + std::to_string(i));
                        auto* location = file->mutable_source_code_info()->add_location();
                        // The path 6, i stands for element i of the file's field 6, its services,
                        // so the comment belongs to the service just added.
                        location->add_path(6);
                        location->add_path(i);
                        location->set_leading_comments("comment\n");
                      }
                      return Encoded(request);
                    },
                    100'000},
        SuccessCase{{"TenMillionCommentLines"},
                    [] {
                      CodeGeneratorRequest request = OneFile("a.proto", "example.com/a");
                      auto* location =
                          request.mutable_proto_file(0)->mutable_source_code_info()->add_location();
                      location->add_path(6);
                      location->add_path(0);
                      // Line feeds alone make 10,485,760 comment lines; the loop below adds a
                      // million detached comments of one feed each.
                      location->set_leading_comments(std::string(kTenMegabytes, '\n'));
                      for (size_t i = 0; i < kMillion; ++i) {
                        location->add_leading_detached_comments("\n");
                      }
                      return Encoded(request);
                    },
                    1}),
    testsupport::kCaseName);

// Messages nested that deep, the outermost one of the file's service.
CodeGeneratorRequest NestedRequest(int depth) {
  CodeGeneratorRequest request = OneFile("deep.proto", "example.com/deep");
  auto* message = request.mutable_proto_file(0)->mutable_message_type(0);
  // Starts at 1 because OneFile already made the outermost message, so depth 31 adds 30. The equal
  // names do not clash, since each message is a scope of its own.
  for (int level = 1; level < depth; ++level) {
    message = message->add_nested_type();
    message->set_name("M");
  }
  return request;
}

// The descriptor builder allows 31 levels, fewer than the decoder's limit.
constexpr int kDeepestThatBuilds = 31;

TEST(HostileNestingTest, DeepestMessagesThatBuildAreAllViewed) {
  int depth = 0;
  const Outcome outcome =
      RunOn(Encoded(NestedRequest(kDeepestThatBuilds)), [&](plugin::InputRequest& request) {
        // Follows the first nested message down from the file's first message until one has none,
        // so `depth` counts the levels as the callback sees them.
        for (const plugin::InputMessage* m = request.Files.at(0)->Messages.at(0); m != nullptr;
             m = m->Messages.empty() ? nullptr : m->Messages[0]) {
          ++depth;
        }
        return std::nullopt;
      });
  EXPECT_EQ(outcome.status, 0) << outcome.report;
  EXPECT_EQ(outcome.traces, 1u);
  EXPECT_EQ(depth, kDeepestThatBuilds);
}

TEST(HostileNestingTest, OneLevelDeeperDecodesButDoesNotBuild) {
  const Outcome outcome = RunOn(Encoded(NestedRequest(kDeepestThatBuilds + 1)));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.reports, 1);
  // This report names the file and comes from building its descriptor, not from the wire format,
  // which shows that the bytes were decoded.
  EXPECT_TRUE(outcome.report.starts_with(
      "protoc-gen-quorvel: invalid FileDescriptorProto \"deep.proto\": proto: "))
      << outcome.report;
  EXPECT_EQ(outcome.output_writes, 0);
}

}  // namespace
