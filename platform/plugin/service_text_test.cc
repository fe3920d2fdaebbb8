#include "platform/plugin/service_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/built_views.h"
#include "tests/support/named_case.h"

namespace plugin {
namespace {

// The group holds the digits without 0x, for References to convert. The pattern would also match
// such text in a name or a comment, so fixtures that go through Masked or References must not
// contain any.
const std::regex kReference("0x([0-9a-f]+)");

// The trace with every method reference's digits replaced by "…".
std::string Masked(const std::string& trace) {
  return std::regex_replace(trace, kReference, "0x…");
}

// The addresses that the method references of a trace name, in order.
std::vector<uintptr_t> References(const std::string& trace) {
  std::vector<uintptr_t> addresses;
  for (std::sregex_iterator it(trace.begin(), trace.end(), kReference), end; it != end; ++it) {
    const std::string digits = (*it)[1];
    EXPECT_NE(digits.front(), '0') << "leading zero in " << trace;
    addresses.push_back(std::stoull(digits, nullptr, 16));
  }
  return addresses;
}

// The addresses that References should find, in the order of the view's methods.
std::vector<uintptr_t> Addresses(const InputService& service) {
  std::vector<uintptr_t> addresses;
  for (const InputMethod* method : service.Methods) {
    addresses.push_back(reinterpret_cast<uintptr_t>(method));
  }
  return addresses;
}

// The name greeter_api differs from its camel-case form GreeterApi, so a mix-up of the two names
// in the trace would show.
constexpr char kGreetProto[] = R"(
  syntax = "proto3";
  package demo;
  message HelloRequest {}
  message HelloReply {}
  service greeter_api {
    rpc SayHello(HelloRequest) returns (HelloReply);
  }
)";

TEST(ServiceTextTest, ExampleLineByteForByte) {
  testsupport::BuiltViews views;
  views.AddProtoText("demo/greet.proto", kGreetProto, true);
  views.Build();
  const InputFile& file = views.File("demo/greet.proto");
  const std::string trace = ServiceText(*file.Services[0]);
  EXPECT_EQ(Masked(trace),
            "&{ServiceDescriptor{Syntax: proto3, FullName: demo.greeter_api, "
            "Methods: [{Name: SayHello, Input: demo.HelloRequest, "
            "Output: demo.HelloReply}]} GreeterApi [0x…] "
            "{demo/greet.proto .service[0]} {[]  }}");
  EXPECT_EQ(References(trace), Addresses(*file.Services[0]));
}

// Declares a message and a nested one in another package, for the row TypesOfAnotherPackage to
// import.
constexpr char kCommonProto[] = R"(
  syntax = "proto3";
  package dep.v1;
  message Shared { message Inner {} }
)";

// One proto source, the position in the file of the service to render, and its expected text with
// masked addresses.
struct TraceCase : testsupport::NamedCase {
  std::string proto;
  int service;
  std::string expected;
};

class ServiceTextCaseTest : public testing::TestWithParam<TraceCase> {};

TEST_P(ServiceTextCaseTest, RendersTheView) {
  testsupport::BuiltViews views;
  views.AddProtoText("dep/common.proto", kCommonProto, false);
  views.AddProtoText("x.proto", GetParam().proto, true);
  views.Build();
  const InputFile& file = views.File("x.proto");
  const InputService& service = *file.Services[GetParam().service];
  const std::string trace = ServiceText(service);
  EXPECT_EQ(Masked(trace), GetParam().expected);
  EXPECT_EQ(References(trace), Addresses(service));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceTextCaseTest,
    testing::Values(TraceCase{{"NoMethods"},
                              R"(syntax = "proto3"; package p; service Empty {})",
                              0,
                              "&{ServiceDescriptor{Syntax: proto3, FullName: p.Empty} Empty [] "
                              "{x.proto .service[0]} {[]  }}"},
                    TraceCase{{"StreamingEachWay"},
                              R"(syntax = "proto3"; package p; message M {}
                     service S {
                       rpc None(M) returns (M);
                       rpc Up(stream M) returns (M);
                       rpc Down(M) returns (stream M);
                       rpc Both(stream M) returns (stream M);
                     })",
                              0,
                              "&{ServiceDescriptor{Syntax: proto3, FullName: p.S, Methods: ["
                              "{Name: None, Input: p.M, Output: p.M}, "
                              "{Name: Up, Input: p.M, Output: p.M, IsStreamingClient: true}, "
                              "{Name: Down, Input: p.M, Output: p.M, IsStreamingServer: true}, "
                              "{Name: Both, Input: p.M, Output: p.M, IsStreamingClient: true, "
                              "IsStreamingServer: true}]} S [0x… 0x… 0x… 0x…] "
                              "{x.proto .service[0]} {[]  }}"},
                    TraceCase{{"SecondServiceIsAtPositionOne"},
                              R"(syntax = "proto3"; package p; service A {} service b_c {})",
                              1,
                              "&{ServiceDescriptor{Syntax: proto3, FullName: p.b_c} BC [] "
                              "{x.proto .service[1]} {[]  }}"},
                    TraceCase{{"FileWithoutPackage"},
                              R"(syntax = "proto2"; message Req { message Sub {} }
                     service Greeter { rpc Hi(Req) returns (Req.Sub); })",
                              0,
                              "&{ServiceDescriptor{Syntax: proto2, FullName: Greeter, Methods: "
                              "[{Name: Hi, Input: Req, Output: Req.Sub}]} Greeter [0x…] "
                              "{x.proto .service[0]} {[]  }}"},
                    TraceCase{{"TypesOfAnotherPackage"},
                              R"(syntax = "proto3"; package a.b; import "dep/common.proto";
                     service S { rpc M(dep.v1.Shared) returns (dep.v1.Shared.Inner); })",
                              0,
                              "&{ServiceDescriptor{Syntax: proto3, FullName: a.b.S, Methods: "
                              "[{Name: M, Input: dep.v1.Shared, Output: dep.v1.Shared.Inner}]} S "
                              "[0x…] {x.proto .service[0]} {[]  }}"}),
    testsupport::kCaseName);

// The syntax field as a piece of text format, possibly empty, and the word that the trace must
// show for it.
struct SyntaxCase : testsupport::NamedCase {
  std::string syntax_field;
  std::string shown;
};

class ServiceTextSyntaxTest : public testing::TestWithParam<SyntaxCase> {};

TEST_P(ServiceTextSyntaxTest, IsProto3OnlyForProto3) {
  testsupport::BuiltViews views;
  views.AddTextFormat(
      "name: 'd/s.proto' package: 'd' " + GetParam().syntax_field + " service { name: 'S' }", true);
  views.Build();
  const InputFile& file = views.File("d/s.proto");
  EXPECT_EQ(ServiceText(*file.Services[0]),
            "&{ServiceDescriptor{Syntax: " + GetParam().shown +
                ", FullName: d.S} S [] {d/s.proto .service[0]} {[]  }}");
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceTextSyntaxTest,
                         testing::Values(SyntaxCase{{"Proto3"}, "syntax: 'proto3'", "proto3"},
                                         SyntaxCase{{"Proto2"}, "syntax: 'proto2'", "proto2"},
                                         SyntaxCase{{"Empty"}, "syntax: ''", "proto2"},
                                         SyntaxCase{{"Unset"}, "", "proto2"}),
                         testsupport::kCaseName);

struct CommentCase : testsupport::NamedCase {
  std::vector<std::string> detached;
  std::string leading;
  std::string trailing;
  std::string shown;
};

class ServiceTextCommentTest : public testing::TestWithParam<CommentCase> {};

TEST_P(ServiceTextCommentTest, BlocksStandAsSlashLines) {
  const CommentCase& c = GetParam();
  google::protobuf::FileDescriptorProto proto;
  proto.set_name("c.proto");
  proto.add_service()->set_name("S");
  auto& location = *proto.mutable_source_code_info()->add_location();
  location.add_path(google::protobuf::FileDescriptorProto::kServiceFieldNumber);
  location.add_path(0);
  for (const std::string& block : c.detached) location.add_leading_detached_comments(block);
  location.set_leading_comments(c.leading);
  location.set_trailing_comments(c.trailing);
  testsupport::BuiltViews views;
  views.AddProto(proto, true);
  views.Build();
  EXPECT_EQ(ServiceText(*views.File("c.proto").Services[0]),
            "&{ServiceDescriptor{Syntax: proto2, FullName: S} S [] {c.proto .service[0]} " +
                c.shown + "}");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceTextCommentTest,
    testing::Values(
        CommentCase{{"None"}, {}, "", "", "{[]  }"},
        CommentCase{
            {"LeadingOfTwoLinesWithFinalFeed"}, {}, " one\n two\n", "", "{[] // one\n// two\n }"},
        CommentCase{
            {"LeadingOfTwoLinesWithoutFinalFeed"}, {}, " one\n two", "", "{[] // one\n// two\n }"},
        CommentCase{{"Trailing"}, {}, "", " after\n", "{[]  // after\n}"},
        CommentCase{{"LoneLineFeed"}, {}, "\n", "", "{[] //\n }"},
        CommentCase{{"InnerEmptyLine"}, {}, "a\n\nb\n", "", "{[] //a\n//\n//b\n }"},
        CommentCase{{"DetachedBlocks"},
                    {" first\n", " second\n third\n"},
                    " lead\n",
                    " trail\n",
                    "{[// first\n // second\n// third\n] // lead\n // trail\n}"},
        CommentCase{{"EmptyDetachedBlock"}, {"", "x"}, "", "", "{[ //x\n]  }"}),
    testsupport::kCaseName);

// The builder makes no service view without a descriptor, with an element
// path other than a service's or with an absent method view, so the views of
// the two tests below are made by hand.

TEST(ServiceTextTest, PathsNameTheirFieldsAndUnknownNumbersStandAsThemselves) {
  InputService service;
  service.Location = {"f.proto", {6, 2, 2, 1}};
  EXPECT_EQ(ServiceText(service), "&{<nil>  [] {f.proto .service[2].method[1]} {[]  }}");
  service.Location = {"f.proto", {99, 3}};
  EXPECT_EQ(ServiceText(service), "&{<nil>  [] {f.proto .99.3} {[]  }}");
}

TEST(ServiceTextTest, AbsentMethodViewIsAddressZero) {
  InputService service;
  service.Methods = {nullptr};
  service.Location = {"f.proto", {6, 0}};
  EXPECT_EQ(ServiceText(service), "&{<nil>  [0x0] {f.proto .service[0]} {[]  }}");
}

}  // namespace
}  // namespace plugin
