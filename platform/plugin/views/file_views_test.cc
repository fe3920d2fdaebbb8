/*
 * Runs BuildFileViews on requests written in protobuf text format and checks the error text or the
 * views that come out. A shared helper parses the text into the test's own request and makes up
 * one package for each file. Failures form a parameterized suite that compares whole messages,
 * while the other tests look at order, links between views, service comments and the handling of
 * source info. Several checks compare addresses and not values, because the views refer to the
 * request's data and to one another. The request must therefore outlive every view a test reads.
 */
#include "platform/plugin/views/file_views.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/text_format.h>

#include "tests/support/named_case.h"

namespace plugin {
namespace {

// Fills request from the text form of a CodeGeneratorRequest and builds its
// views, each file's package settled as "example.com/" and its name.
platform::Status Build(InputRequest& request, const std::string& text) {
  // EXPECT is used because the ASSERT macros of GoogleTest return without a value and so do not
  // compile in a function that returns one. A text that does not parse is still reported, with the
  // text itself.
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &request.Request)) << text;
  std::vector<FilePackage> packages;
  for (const auto& file : request.Request.proto_file()) {
    // The strings fill package path, package name and generated prefix in that order. For a.proto
    // they are example.com/a.proto, pkg_a.proto and prefix/a.proto, three different texts, so a
    // mix-up between the members would show.
    packages.push_back(
        {"example.com/" + file.name(), "pkg_" + file.name(), "prefix/" + file.name()});
  }
  return BuildFileViews(request, packages);
}

// The base takes the case's name, which is why each case opens with a name in braces of its own,
// ahead of the two strings.
struct FailureCase : testsupport::NamedCase {
  // A CodeGeneratorRequest in text format. The raw string leaves escapes to the text format
  // parser, so a\t.proto holds a backslash and a t here but names a file with a tab in the parsed
  // request.
  std::string request;
  // The complete message expected. Where the message quotes a name, the tab appears as \t again;
  // the one for a missing file to generate prints the name as it is, so a quote mark in it stays
  // bare.
  std::string error;
};

// The cases reach the checks that a request passes through in turn: repeated file name, empty file
// name, imports, the pool's own rules, clashes with earlier files, and last the files to generate.
class BuildFileViewsFailureTest : public testing::TestWithParam<FailureCase> {};

// The whole text is compared, including the words that come from protobuf itself, so a protobuf
// release that rewords its errors can fail cases such as UndefinedType.
TEST_P(BuildFileViewsFailureTest, StopsWithTheText) {
  InputRequest request;
  const auto error = Build(request, GetParam().request);
  // The next line reads the error, so the test has to stop here when there is none.
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->text, GetParam().error);
}

// A file that imports itself fails like one with an unknown import, because it is not yet in the
// pool when its imports are checked. Clashes concern full names across files, whether or not one
// imports the other. Enum values are scoped beside their enum, so the value V of p.M.E is p.M.V,
// and a later package p.M.V.x clashes with it through its leading part. In BuildErrorWinsOverClash
// the second file both redeclares p.M and uses an undefined type, and the undefined type is what
// gets reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildFileViewsFailureTest,
    testing::Values(
        FailureCase{{"DuplicateFileName"},
                    R"(proto_file { name: "a\t.proto" } proto_file { name: "a\t.proto" })",
                    R"(duplicate file name: "a\t.proto")"},
        FailureCase{
            {"ImportNotBuiltBefore"},
            R"(proto_file { name: "b.proto" dependency: "a.proto" }
               proto_file { name: "a.proto" })",
            R"(invalid FileDescriptorProto "b.proto": proto: could not resolve import "a.proto": not found)"},
        FailureCase{
            {"ImportsItself"},
            R"(proto_file { name: "a.proto" dependency: "a.proto" })",
            R"(invalid FileDescriptorProto "a.proto": proto: could not resolve import "a.proto": not found)"},
        FailureCase{{"ImportListedTwice"},
                    R"(proto_file { name: "a.proto" }
               proto_file { name: "b.proto" dependency: "a.proto" dependency: "a.proto" })",
                    R"(invalid FileDescriptorProto "b.proto": proto: already imported "a.proto")"},
        FailureCase{{"NoName"},
                    R"(proto_file { package: "p" })",
                    R"(invalid FileDescriptorProto "": proto: file path must be populated)"},
        FailureCase{{"EmptyName"},
                    R"(proto_file { name: "" })",
                    R"(invalid FileDescriptorProto "": proto: file path must be populated)"},
        FailureCase{
            {"UndefinedType"},
            R"(proto_file { name: "a.proto" package: "p" message_type { name: "M"
                 field { name: "f" number: 1 label: LABEL_OPTIONAL type_name: "Nope" } } })",
            R"(invalid FileDescriptorProto "a.proto": proto: p.M.f: "Nope" is not defined.)"},
        FailureCase{
            {"TypeOfAFileNotImported"},
            R"(proto_file { name: "a.proto" package: "p" message_type { name: "A" } }
               proto_file { name: "b.proto" package: "p" message_type { name: "B"
                 field { name: "f" number: 1 label: LABEL_OPTIONAL type_name: ".p.A" } } })",
            R"(invalid FileDescriptorProto "b.proto": proto: p.B.f: "p.A" seems to be defined in "a.proto", which is not imported by "b.proto".  To use it here, please add the necessary import.)"},
        FailureCase{
            {"MessageDeclaredTwice"},
            R"(proto_file { name: "a.proto" package: "p" message_type { name: "M" } }
               proto_file { name: "b.proto" package: "p" message_type { name: "N" }
                                                          message_type { name: "M" } })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a name conflict over p.M)"},
        FailureCase{
            {"EnumValueDeclaredTwice"},
            R"(proto_file { name: "a.proto" package: "p"
                 enum_type { name: "E" value { name: "X" number: 0 } } }
               proto_file { name: "b.proto" package: "p"
                 enum_type { name: "F" value { name: "X" number: 0 } } })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a name conflict over p.X)"},
        FailureCase{
            {"DeclarationOfAnImportedFile"},
            R"(proto_file { name: "a.proto" package: "p" message_type { name: "M" } }
               proto_file { name: "b.proto" package: "p" dependency: "a.proto"
                 message_type { name: "M" } })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a name conflict over p.M)"},
        FailureCase{
            // The pool, seeing a's p.M, also finds the field's type in a file
            // that b does not import.
            {"DeclarationUsedByItsOwnFile"},
            R"(proto_file { name: "a.proto" package: "p" message_type { name: "M" } }
               proto_file { name: "b.proto" package: "p" message_type { name: "M" }
                 message_type { name: "N"
                   field { name: "m" number: 1 label: LABEL_OPTIONAL type_name: ".p.M" } } })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a name conflict over p.M)"},
        FailureCase{
            {"DeclarationOverPackage"},
            R"(proto_file { name: "a.proto" package: "p.q" }
               proto_file { name: "b.proto" package: "p" message_type { name: "q" } })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a name conflict over p.q)"},
        FailureCase{
            {"DeclarationOverLeadingPartOfPackage"},
            R"(proto_file { name: "a.proto" package: "p.q.r" }
               proto_file { name: "b.proto" package: "p" service { name: "q" } })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a name conflict over p.q)"},
        FailureCase{
            {"PackageOverDeclaration"},
            R"(proto_file { name: "a.proto" package: "p" message_type { name: "q" } }
               proto_file { name: "b.proto" package: "p.q" })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a package name conflict over p.q)"},
        FailureCase{
            {"LeadingPartOfPackageOverNestedDeclaration"},
            R"(proto_file { name: "a.proto" package: "p"
                 message_type { name: "M" enum_type { name: "E" value { name: "V" number: 0 } } } }
               proto_file { name: "b.proto" package: "p.M.V.x" })",
            R"(cannot register descriptor "b.proto": proto: file "b.proto" has a package name conflict over p.M.V)"},
        FailureCase{
            {"BuildErrorWinsOverClash"},
            R"(proto_file { name: "a.proto" package: "p" message_type { name: "M" } }
               proto_file { name: "b.proto" package: "p" message_type { name: "M"
                 field { name: "f" number: 1 label: LABEL_OPTIONAL type_name: "Nope" } } })",
            R"(invalid FileDescriptorProto "b.proto": proto: p.M.f: "Nope" is not defined.)"},
        FailureCase{{"FileToGenerateNotInRequest"},
                    R"(file_to_generate: "a.proto" file_to_generate: "dir/c\".proto"
               proto_file { name: "a.proto" })",
                    R"(no descriptor for generated file: dir/c".proto)"}),
    testsupport::kCaseName);

// Keeps the order of the list, so that one comparison checks both which files are there and how
// they are ordered.
std::vector<std::string> NamesOf(const std::vector<InputFile*>& files) {
  std::vector<std::string> names;
  for (const InputFile* file : files) names.push_back(file->Desc->name());
  return names;
}

// The files to generate are named out of order and c.proto twice. Neither may change the order of
// Files or add an entry; a repeated name just sets the same flag again.
TEST(BuildFileViewsTest, ListsFilesInRequestOrderAndMarksThoseToGenerate) {
  InputRequest request;
  ASSERT_EQ(Build(request, R"(
      file_to_generate: "c.proto" file_to_generate: "a.proto" file_to_generate: "c.proto"
      proto_file { name: "a.proto" }
      proto_file { name: "dir/b.proto" dependency: "a.proto" }
      proto_file { name: "c.proto" dependency: "dir/b.proto" })"),
            std::nullopt);

  EXPECT_EQ(NamesOf(request.Files),
            (std::vector<std::string>{"a.proto", "dir/b.proto", "c.proto"}));
  // The loop below indexes Files by position and looks names up with at, so the counts are settled
  // first.
  ASSERT_EQ(request.FilesByName.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const InputFile* file = request.Files[i];
    EXPECT_EQ(request.FilesByName.at(file->Desc->name()), file);
    // Compares addresses, since equal text would also pass for a copy. The key refers to the name
    // inside the request's own proto, so that proto must not move or change its name while the map
    // is in use.
    EXPECT_EQ(request.FilesByName.find(file->Desc->name())->first.data(),
              request.Request.proto_file(i).name().data());
    EXPECT_EQ(file->Proto, &request.Request.proto_file(i));
    // The descriptor belongs to the request's pool, so it lives no longer than the request does.
    EXPECT_EQ(file->Desc->pool(), &request.Pool);
    EXPECT_EQ(file->PackagePath, "example.com/" + file->Desc->name());
    EXPECT_EQ(file->PackageName, "pkg_" + file->Desc->name());
    EXPECT_EQ(file->GeneratedFilenamePrefix, "prefix/" + file->Desc->name());
  }
  EXPECT_TRUE(request.Files[0]->Generate);
  EXPECT_FALSE(request.Files[1]->Generate);  // only imported
  EXPECT_TRUE(request.Files[2]->Generate);
}

// A request without files is a success and not an error: the loop over the files does not run, and
// there is nothing to mark.
TEST(BuildFileViewsTest, EmptyRequestHasNoViews) {
  InputRequest request;
  ASSERT_EQ(Build(request, ""), std::nullopt);
  EXPECT_TRUE(request.Files.empty());
  EXPECT_TRUE(request.FilesByName.empty());
}

// A file with every kind of declaration and reference, and a second file
// that refers to it.
constexpr char kLinkedFiles[] = R"(
  proto_file {
    name: "a.proto" package: "p"
    enum_type { name: "Color" value { name: "RED" number: 0 } }
    message_type {
      name: "Outer"
      field { name: "color" number: 1 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".p.Color" }
      field { name: "inner" number: 2 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".p.Outer.Inner" }
      field { name: "kind" number: 3 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".p.Outer.Kind" }
      field { name: "count" number: 4 label: LABEL_OPTIONAL type: TYPE_INT32 }
      nested_type {
        name: "Inner"
        field { name: "back" number: 1 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".p.Outer" }
      }
      enum_type { name: "Kind" value { name: "PLAIN" number: 0 } }
      extension_range { start: 100 end: 200 }
      extension { name: "nested_ext" number: 101 label: LABEL_OPTIONAL type: TYPE_ENUM
                  type_name: ".p.Color" extendee: ".p.Outer" }
    }
    extension { name: "top_ext" number: 100 label: LABEL_OPTIONAL type: TYPE_MESSAGE
                type_name: ".p.Outer.Inner" extendee: ".p.Outer" }
    service {
      name: "local_svc"
      method { name: "Get" input_type: ".p.Outer" output_type: ".p.Outer.Inner" }
      method { name: "Put" input_type: ".p.Outer.Inner" output_type: ".p.Outer" }
    }
  }
  proto_file {
    name: "b.proto" package: "q" dependency: "a.proto"
    message_type { name: "Reply" }
    service {
      name: "Remote"
      method { name: "Call" input_type: ".p.Outer.Inner" output_type: ".q.Reply" }
    }
  })";

// Follows the links by address. Each expected pointer is taken from the lists of the file or
// message that declares the type, so a second view made for the same type would fail the test even
// with the same descriptor.
TEST(BuildFileViewsTest, ViewsFollowDeclarationOrderAndLinkToTheirTypes) {
  InputRequest request;
  ASSERT_EQ(Build(request, kLinkedFiles), std::nullopt);
  const InputFile& a = *request.Files[0];
  const InputFile& b = *request.Files[1];

  ASSERT_EQ(a.Enums.size(), 1u);
  EXPECT_EQ(a.Enums[0]->Desc->full_name(), "p.Color");
  ASSERT_EQ(a.Messages.size(), 1u);
  const InputMessage& outer = *a.Messages[0];
  EXPECT_EQ(outer.Desc->full_name(), "p.Outer");
  ASSERT_EQ(outer.Messages.size(), 1u);
  const InputMessage& inner = *outer.Messages[0];
  EXPECT_EQ(inner.Desc->full_name(), "p.Outer.Inner");
  ASSERT_EQ(outer.Enums.size(), 1u);
  EXPECT_EQ(outer.Enums[0]->Desc->full_name(), "p.Outer.Kind");

  ASSERT_EQ(outer.Fields.size(), 4u);
  // A field links to an enum view or a message view according to its type, and the other pointer
  // stays null. The fourth field, an int32, has neither.
  EXPECT_EQ(outer.Fields[0]->Enum, a.Enums[0]);
  EXPECT_EQ(outer.Fields[0]->Message, nullptr);
  EXPECT_EQ(outer.Fields[1]->Message, &inner);
  EXPECT_EQ(outer.Fields[1]->Enum, nullptr);
  // Kind is declared inside Outer, so its view is found in Outer's list and not in the file's.
  EXPECT_EQ(outer.Fields[2]->Enum, outer.Enums[0]);
  EXPECT_EQ(outer.Fields[3]->Enum, nullptr);
  EXPECT_EQ(outer.Fields[3]->Message, nullptr);
  ASSERT_EQ(inner.Fields.size(), 1u);
  // Inner refers back to the message that contains it, and Outer has a field of type Inner. Such a
  // cycle can be linked because both views exist before any link is set.
  EXPECT_EQ(inner.Fields[0]->Message, &outer);
  // An extendee belongs to extensions alone; the fields a message declares for itself leave it
  // null.
  for (const InputField* field : outer.Fields) EXPECT_EQ(field->Extendee, nullptr);

  // An extension is listed where it is declared, which is Outer for nested_ext and the file for
  // top_ext, although both extend Outer. It is linked by its type as a field is, and to the
  // extended message besides.
  ASSERT_EQ(outer.Extensions.size(), 1u);
  EXPECT_EQ(outer.Extensions[0]->Desc->full_name(), "p.Outer.nested_ext");
  EXPECT_EQ(outer.Extensions[0]->Enum, a.Enums[0]);
  EXPECT_EQ(outer.Extensions[0]->Extendee, &outer);
  ASSERT_EQ(a.Extensions.size(), 1u);
  EXPECT_EQ(a.Extensions[0]->Desc->full_name(), "p.top_ext");
  EXPECT_EQ(a.Extensions[0]->Message, &inner);
  EXPECT_EQ(a.Extensions[0]->Extendee, &outer);

  ASSERT_EQ(a.Services.size(), 1u);
  const InputService& local = *a.Services[0];
  EXPECT_EQ(local.Desc->full_name(), "p.local_svc");
  // The name is converted from the short name local_svc and not from p.local_svc, so the package
  // leaves no trace in it.
  EXPECT_EQ(local.CamelName, "LocalSvc");
  ASSERT_EQ(local.Methods.size(), 2u);
  EXPECT_EQ(local.Methods[0]->Desc->name(), "Get");
  // A method points back to the view that the file lists, which relies on the service's view
  // keeping its address after it is made.
  EXPECT_EQ(local.Methods[0]->Parent, &local);
  EXPECT_EQ(local.Methods[0]->Input, &outer);
  EXPECT_EQ(local.Methods[0]->Output, &inner);
  // Put takes and returns the types of Get the other way round, so swapped input and output links
  // would not go unnoticed.
  EXPECT_EQ(local.Methods[1]->Desc->name(), "Put");
  EXPECT_EQ(local.Methods[1]->Input, &inner);
  EXPECT_EQ(local.Methods[1]->Output, &outer);

  // Across files, a method links to the imported file's own view.
  ASSERT_EQ(b.Services.size(), 1u);
  // The input type is declared in a.proto and the output type in b.proto itself, so this one
  // method needs the index to hold both the earlier file and the current one.
  const InputMethod& call = *b.Services[0]->Methods.at(0);
  EXPECT_EQ(call.Input, &inner);
  EXPECT_EQ(call.Output, b.Messages.at(0));
}

// The locations include near misses that must not count: {4, 0} is a message, {6, 0, 2, 0} a
// method of the first service, and {6} the services as a whole. The location of the third service
// is listed ahead of the first one's, and {6, 0} appears twice, where the earlier entry must win
// over the one that says later.
TEST(BuildFileViewsTest, ServiceTakesLocationAndFirstCommentsOfItsPath) {
  InputRequest request;
  ASSERT_EQ(Build(request, R"(
      proto_file {
        name: "dir/svc.proto" package: "p"
        message_type { name: "M" }
        service { name: "first" method { name: "Do" input_type: ".p.M" output_type: ".p.M" } }
        service { name: "second" }
        service { name: "third" }
        source_code_info {
          location { path: [4, 0] leading_comments: " message\n" }
          location { path: [6, 0, 2, 0] leading_comments: " method\n" }
          location { path: [6, 2] leading_comments: " third\n" }
          location { path: [6] leading_comments: " all services\n" }
          location { path: [6, 0]
                     leading_detached_comments: " one\n" leading_detached_comments: " two\n"
                     leading_comments: " lead\n line\n" trailing_comments: " trail" }
          location { path: [6, 0] leading_comments: " later\n" }
        }
      })"),
            std::nullopt);
  const InputFile& file = *request.Files[0];
  ASSERT_EQ(file.Services.size(), 3u);

  const InputService& first = *file.Services[0];
  EXPECT_EQ(first.Location.SourceFile, "dir/svc.proto");
  EXPECT_EQ(first.Location.Path, (std::vector<int32_t>{6, 0}));
  // Detached comments stay separate entries in their order, with line breaks and leading blanks
  // kept as they are in the request.
  EXPECT_EQ(first.Comments.LeadingDetached, (std::vector<std::string_view>{" one\n", " two\n"}));
  EXPECT_EQ(first.Comments.Leading, " lead\n line\n");
  EXPECT_EQ(first.Comments.Trailing, " trail");

  // This service has no location in the source info. Its path is still {6, 1}, because the path
  // comes from the service's position in the descriptor, and just the comments are empty.
  const InputService& second = *file.Services[1];
  EXPECT_EQ(second.Location.Path, (std::vector<int32_t>{6, 1}));
  EXPECT_TRUE(second.Comments.LeadingDetached.empty());
  EXPECT_EQ(second.Comments.Leading, "");
  EXPECT_EQ(second.Comments.Trailing, "");

  // Its location is the first service location in the list, so matching by order of appearance
  // would give this comment to the wrong service.
  EXPECT_EQ(file.Services[2]->Location.Path, (std::vector<int32_t>{6, 2}));
  EXPECT_EQ(file.Services[2]->Comments.Leading, " third\n");
}

// Compares data pointers to show that the views share the request's strings. Equal text would not
// tell a shared string from a copy.
TEST(BuildFileViewsTest, ServiceViewsReferToTheRequestsText) {
  InputRequest request;
  ASSERT_EQ(Build(request, R"(
      proto_file {
        name: "a.proto" service { name: "S" }
        source_code_info { location { path: [6, 0] leading_detached_comments: " d\n"
                                      leading_comments: " l\n" trailing_comments: " t\n" } }
      })"),
            std::nullopt);
  // Taken by reference, because a copy of the proto would have strings at other addresses and the
  // comparisons below would fail.
  const auto& proto = request.Request.proto_file(0);
  const auto& location = proto.source_code_info().location(0);
  const InputService& service = *request.Files[0]->Services[0];
  EXPECT_EQ(service.Location.SourceFile.data(), proto.name().data());
  ASSERT_EQ(service.Comments.LeadingDetached.size(), 1u);
  EXPECT_EQ(service.Comments.LeadingDetached[0].data(),
            location.leading_detached_comments(0).data());
  EXPECT_EQ(service.Comments.Leading.data(), location.leading_comments().data());
  EXPECT_EQ(service.Comments.Trailing.data(), location.trailing_comments().data());
}

// The builder takes the source info off the proto while the pool builds and puts it back after.
// The test looks at both sides: the request still has the info, and the pool has none.
TEST(BuildFileViewsTest, SourceInfoStaysWithTheRequestAndOutOfThePool) {
  InputRequest request;
  ASSERT_EQ(Build(request, R"(
      proto_file {
        name: "a.proto" service { name: "S" }
        source_code_info { location { path: [6, 0] leading_comments: " kept\n" } }
      }
      proto_file { name: "b.proto" })"),
            std::nullopt);
  const auto& a = request.Request.proto_file(0);
  ASSERT_TRUE(a.has_source_code_info());
  ASSERT_EQ(a.source_code_info().location_size(), 1);
  EXPECT_EQ(a.source_code_info().location(0).leading_comments(), " kept\n");
  // A file that came without source info must not end up with an empty one.
  EXPECT_FALSE(request.Request.proto_file(1).has_source_code_info());

  // The descriptor fills in source info when it has some, so a field still unset after the call
  // shows that the pool kept none.
  google::protobuf::FileDescriptorProto pool_copy;
  request.Files[0]->Desc->CopySourceCodeInfoTo(&pool_copy);
  EXPECT_FALSE(pool_copy.has_source_code_info());
  // The comments can be read because the service views are made after the info is back on the
  // proto.
  EXPECT_EQ(request.Files[0]->Services[0]->Comments.Leading, " kept\n");
}

}  // namespace
}  // namespace plugin
