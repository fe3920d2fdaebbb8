/*
 * Exercises decoding with input that parses, input that breaks the wire format, and input that
 * parses but lacks a required field. Malformed bytes are written by hand or nested by helpers.
 * Requests with gaps are written as text and encoded without the required-field check, so that
 * DecodeRequest is what meets the gap. Error texts are compared whole, which pins the wording as
 * well as the field named.
 */
#include "platform/plugin/wire/request_decoding.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_case.h"
#include "tests/support/wire.h"

namespace plugin {
namespace {

using google::protobuf::compiler::CodeGeneratorRequest;

// The request written in text form, encoded; required fields may be left out.
std::string Encoded(const std::string& text) {
  // Without this the text parser itself would reject a request that lacks a required field.
  google::protobuf::TextFormat::Parser parser;
  parser.AllowPartialMessage(true);
  CodeGeneratorRequest request;
  EXPECT_TRUE(parser.ParseFromString(text, &request)) << text;
  std::string bytes;
  // The partial form skips the required-field check that SerializeToString makes.
  EXPECT_TRUE(request.SerializePartialToString(&bytes));
  return bytes;
}

TEST(DecodeRequestTest, EmptyInputIsEmptyRequest) {
  CodeGeneratorRequest request;
  EXPECT_EQ(DecodeRequest("", &request), std::nullopt);
  EXPECT_EQ(request.ByteSizeLong(), 0u);
}

// Tags are field number * 8 + wire type, in varint form: 98 06 is 0x18 + 6 * 128 = 792 = 99 * 8 +
// 0, and c2 3e is 0x42 + 62 * 128 = 8002 = 1000 * 8 + 2. The file's length 0x0a covers 4 bytes of
// name and 6 of the undeclared field.
TEST(DecodeRequestTest, KeepsFieldsAndAcceptsUndeclaredOnes) {
  // parameter "p", an undeclared varint field 99, and a file with an
  // undeclared field 1000 and a name that is not valid UTF-8.
  const std::string bytes = std::string("\x12\x01p", 3) + "\x98\x06\x07" +
                            "\x7a\x0a\x0a\x02\xff\xfe\xc2\x3e\x03\x61\x62\x63";
  CodeGeneratorRequest request;
  ASSERT_EQ(DecodeRequest(bytes, &request), std::nullopt);
  EXPECT_EQ(request.parameter(), "p");
  ASSERT_EQ(request.proto_file_size(), 1);
  EXPECT_EQ(request.proto_file(0).name(), "\xff\xfe");
}

struct MalformedCase : testsupport::NamedCase {
  std::string bytes;
};

class DecodeMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(DecodeMalformedTest, CannotParse) {
  CodeGeneratorRequest request;
  const auto error = DecodeRequest(GetParam().bytes, &request);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->text, "proto: cannot parse invalid wire-format data");
}

// A field of wire type 2 with tag byte `tag` holding `payload`.
std::string LengthDelimited(char tag, const std::string& payload) {
  // One tag byte is enough only for field numbers up to 15; the length is a varint because
  // payloads can exceed 127 bytes.
  std::string field(1, tag);
  field += testsupport::Varint(payload.size());
  field += payload;
  return field;
}

// proto_file { message_type { nested_type { nested_type { ... } } } }.
std::string DeeplyNested(int depth) {
  // Built from the inside out: the innermost message is empty and each round wraps it as field 3
  // (0x1a). The result becomes field 4 (0x22) of a file, which is field 15 (0x7a) of the request,
  // so the messages nest depth + 2 levels below the request.
  std::string message;
  for (int i = 0; i < depth; ++i) message = LengthDelimited('\x1a', message);
  return LengthDelimited('\x7a', LengthDelimited('\x22', message));
}

// TagZero needs an explicit length, since a plain literal would stop at the zero and give empty
// input, which decodes. The literal in LengthPastEnd is split so that "ab" is not read as more hex
// digits of \x05; it promises 5 bytes and holds 2. In FileIsNotMessage the outer length of 3 is
// right, and the failure comes from the file's unfinished tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeMalformedTest,
    testing::Values(MalformedCase{{"Garbage"}, "\xff\xff\xff\xff"},
                    MalformedCase{{"TagZero"}, std::string("\x00", 1)},
                    MalformedCase{{"WireTypeSeven"}, "\x0f"},
                    MalformedCase{{"EndGroupWithoutStart"}, "\x0c"},
                    MalformedCase{{"LengthPastEnd"},
                                  "\x12\x05"
                                  "ab"},
                    MalformedCase{{"HugeLength"}, "\x12\xff\xff\xff\xff\x0f"},
                    MalformedCase{{"TruncatedVarint"}, "\x08\x80"},
                    MalformedCase{{"FileIsNotMessage"}, "\x7a\x03\xff\xff\xff"},
                    MalformedCase{{"NestedBeyondRecursionLimit"}, DeeplyNested(1000)}),
    testsupport::kCaseName);

// 50 nested types stay below the library's default recursion limit of 100, which DecodeRequest
// leaves unchanged.
TEST(DecodeRequestTest, NestingWithinLimitDecodes) {
  CodeGeneratorRequest request;
  EXPECT_EQ(DecodeRequest(DeeplyNested(50), &request), std::nullopt);
}

struct MissingCase : testsupport::NamedCase {
  std::string request;
  // The field's full name, not its path within the request.
  std::string field;
};

class DecodeMissingRequiredTest : public testing::TestWithParam<MissingCase> {};

TEST_P(DecodeMissingRequiredTest, NamesFirstMissingField) {
  CodeGeneratorRequest request;
  const auto error = DecodeRequest(Encoded(GetParam().request), &request);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->text, "proto: required field " + GetParam().field + " not set");
}

constexpr char kNamePart[] = "google.protobuf.UninterpretedOption.NamePart.";

// BothMissingFirstDeclared relies on name_part being declared before is_extension. In
// DeepInSecondFile the walk has to pass a complete file and a complete name before it reaches the
// second name, which lacks is_extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeMissingRequiredTest,
    testing::Values(
        MissingCase{
            {"IsExtension"},
            R"(proto_file { options { uninterpreted_option { name { name_part: "x" } } } })",
            std::string(kNamePart) + "is_extension"},
        MissingCase{
            {"NamePart"},
            R"(proto_file { options { uninterpreted_option { name { is_extension: true } } } })",
            std::string(kNamePart) + "name_part"},
        MissingCase{{"BothMissingFirstDeclared"},
                    R"(proto_file { options { uninterpreted_option { name { } } } })",
                    std::string(kNamePart) + "name_part"},
        MissingCase{{"DeepInSecondFile"},
                    R"(proto_file { name: "a" }
                       proto_file { message_type { field { options { uninterpreted_option {
                         name { name_part: "ok" is_extension: false }
                         name { name_part: "x" } } } } } })",
                    std::string(kNamePart) + "is_extension"}),
    testsupport::kCaseName);

// A null field sends RequiredFieldNotSet to the library's own report, which gives a path with
// indexes instead of a full name.
TEST(RequiredFieldNotSetTest, NamesWhatTheLibraryReportsWhereTheWalkFoundNothing) {
  CodeGeneratorRequest request;
  ASSERT_TRUE(request.ParsePartialFromString(Encoded(
      R"(proto_file { name: "a" }
         proto_file { options { uninterpreted_option { name { name_part: "x" } } } })")));
  ASSERT_FALSE(request.IsInitialized());
  EXPECT_EQ(RequiredFieldNotSet(request, nullptr).text,
            "proto: required field "
            "proto_file[1].options.uninterpreted_option[0].name[0].is_extension not set");
}

TEST(DecodeRequestTest, CompleteRequiredFieldsPass) {
  CodeGeneratorRequest request;
  EXPECT_EQ(DecodeRequest(Encoded(R"(proto_file { options { uninterpreted_option {
                                       name { name_part: "x" is_extension: true } } } })"),
                          &request),
            std::nullopt);
}

}  // namespace
}  // namespace plugin
