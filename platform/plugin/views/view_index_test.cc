/*
 * Checks that linking a file view names both the referrer and the type when the file declaring
 * that type is absent from the index. Each case supplies the body of b.proto, which refers to
 * types of a.proto, and the test parses both from text and builds their views. It then links
 * b.proto twice through one index, first with only b.proto added and then with a.proto added too.
 * The second pass ties the error to the absent view rather than to the descriptors.
 */
#include "platform/plugin/views/view_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "platform/plugin/views/file_views.h"
#include "tests/support/named_case.h"

namespace plugin {
namespace {

struct MissingViewCase : testsupport::NamedCase {
  // Spliced in before the brace that closes b.proto's block, so its own braces must balance.
  std::string second_file;  // refers to a.proto's types
  std::string error;
};

class ViewIndexMissingViewTest : public testing::TestWithParam<MissingViewCase> {};

// The second file's references fail to link through an index that lacks the
// view of the file it imports.
TEST_P(ViewIndexMissingViewTest, NamesReferrerAndType) {
  InputRequest request;
  // M's extension range runs from 10 up to but not including 20, which makes number 10 in the
  // Extendee case legal.
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
      R"(proto_file { name: "a.proto" package: "a"
           enum_type { name: "E" value { name: "V" number: 0 } }
           message_type { name: "M" extension_range { start: 10 end: 20 }
                          nested_type { name: "N" } } }
         proto_file { name: "b.proto" package: "b" dependency: "a.proto" )" +
          GetParam().second_file + "}",
      &request.Request));
  ASSERT_EQ(BuildFileViews(request, std::vector<FilePackage>(2)), std::nullopt);

  ViewIndex index;
  // With b.proto itself added, .b.B resolves. In MethodOutput the input is therefore found and the
  // error names the output, a.M.N.
  index.Add(*request.Files[1]);
  const auto error = index.Link(*request.Files[1]);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->text, GetParam().error);

  // A failed Link does not spoil the view: the same one links once the index is complete.
  index.Add(*request.Files[0]);
  EXPECT_EQ(index.Link(*request.Files[1]), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewIndexMissingViewTest,
    testing::Values(
        MissingViewCase{
            {"FieldEnum"},
            R"(message_type { name: "B" field { name: "e" number: 1 label: LABEL_OPTIONAL
                                                type: TYPE_ENUM type_name: ".a.E" } })",
            "field b.B.e: no descriptor for enum a.E"},
        MissingViewCase{
            {"FieldOfNestedMessage"},
            R"(message_type { name: "B" field { name: "m" number: 1 label: LABEL_OPTIONAL
                                                type: TYPE_MESSAGE type_name: ".a.M.N" } })",
            "field b.B.m: no descriptor for type a.M.N"},
        MissingViewCase{{"Extendee"},
                        R"(extension { name: "x" number: 10 label: LABEL_OPTIONAL type: TYPE_INT32
                           extendee: ".a.M" })",
                        "field b.x: no descriptor for type a.M"},
        MissingViewCase{{"MethodInput"},
                        R"(message_type { name: "B" }
               service { name: "S" method { name: "Do" input_type: ".a.M" output_type: ".b.B" } })",
                        "method b.S.Do: no descriptor for type a.M"},
        MissingViewCase{{"MethodOutput"},
                        R"(message_type { name: "B" }
               service { name: "S" method { name: "Do" input_type: ".b.B" output_type: ".a.M.N" } })",
                        "method b.S.Do: no descriptor for type a.M.N"}),
    testsupport::kCaseName);

}  // namespace
}  // namespace plugin
