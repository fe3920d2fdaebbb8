/*
 * Runs package settling end to end: a compact description of files and a parameter string become a
 * request, the parameter is parsed into settings, and the outcome is compared with the expected
 * packages or message. Two table-driven suites cover success and failure; the failure table looks
 * at the first line of the message, and separate tests at the end check the full layout. Parsing
 * and prefix building are the real ones, so a change in either can break cases here.
 */
#include "platform/plugin/settings/file_packages.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/plugin/settings/parameter.h"
#include "tests/support/named_case.h"

namespace plugin {
namespace {

using google::protobuf::compiler::CodeGeneratorRequest;

// A request whose files are named by `files`, each "name" or "name:option"
// where the option is the file's go_package value.
CodeGeneratorRequest RequestOf(const std::vector<std::string>& files,
                               const std::string& parameter = "") {
  CodeGeneratorRequest request;
  request.set_parameter(parameter);
  for (const std::string& file : files) {
    auto* proto = request.add_proto_file();
    // Only the first colon separates, so a file name in a case cannot hold one but an option can.
    const size_t colon = file.find(':');
    proto->set_name(file.substr(0, colon));
    // "a.proto:" sets the option to an empty string, while "a.proto" creates no options message at
    // all; the failure cases use both.
    if (colon != std::string::npos)
      proto->mutable_options()->set_go_package(file.substr(colon + 1));
  }
  return request;
}

platform::Status Settle(const CodeGeneratorRequest& request, std::vector<FilePackage>* packages) {
  RunSettings settings;
  if (auto error = ParseParameter(request.parameter(), &settings)) return error;
  return SettleFilePackages(request, settings, packages);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the newline and yields no extra line after a final one, so a closing newline in
  // the text cannot be seen in this result; the layout tests check it apart.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A comparable, printable copy of the three FilePackage fields under test, so that whole vectors
// can go into one assertion.
struct Settled {
  std::string path;
  std::string name;
  std::string prefix;

  // The defaulted comparison covers path, name and prefix; a field added here joins it by itself
  // but has to be added to the printing by hand.
  bool operator==(const Settled&) const = default;
  // GoogleTest finds this operator by argument-dependent lookup and prints the values with it when
  // an expectation fails.
  friend std::ostream& operator<<(std::ostream& out, const Settled& s) {
    return out << s.path << " " << s.name << " " << s.prefix;
  }
};

// Aggregate initialization fills the base first, which is why each case opens with its name in
// inner braces; the fields then follow in this order.
struct SettledCase : testsupport::NamedCase {
  std::vector<std::string> files;
  std::string parameter;
  std::vector<Settled> want;
};

class SettleFilePackagesTest : public testing::TestWithParam<SettledCase> {};

TEST_P(SettleFilePackagesTest, OnePackagePerFileInRequestOrder) {
  const SettledCase& c = GetParam();
  std::vector<FilePackage> packages;
  // Asserting stops the test on an unexpected error, before a partly filled vector is compared.
  ASSERT_EQ(Settle(RequestOf(c.files, c.parameter), &packages), std::nullopt);
  std::vector<Settled> got;
  for (const FilePackage& p : packages) {
    got.push_back({p.PackagePath, p.PackageName, p.GeneratedFilenamePrefix});
  }
  EXPECT_EQ(got, c.want);
}

// The early cases show the name derivation: "foo-bar" becomes "foo_bar", "go" is reserved and
// becomes "_go", and a name given after ";" such as "go-1" stays as written. The paths "." and "/"
// pass the path check with a single character and both yield "__": the character turns into "_",
// then another goes in front because it is no letter. The mapping cases vary which of path and
// name the "M" item supplies. A module setting leaves the prefix unshortened. The last two add
// mappings for a file outside the request, which yields no package of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleFilePackagesTest,
    testing::Values(SettledCase{{"NoFiles"}, {}, "", {}},
                    SettledCase{{"OptionPathAndName"},
                                {"a.proto:example.com/foo;bar"},
                                "",
                                {{"example.com/foo", "bar", "example.com/foo/a"}}},
                    SettledCase{{"NameDerivedFromOptionPath"},
                                {"a.proto:example.com/foo-bar"},
                                "",
                                {{"example.com/foo-bar", "foo_bar", "example.com/foo-bar/a"}}},
                    SettledCase{{"ReservedWord"},
                                {"a.proto:example.com/go"},
                                "",
                                {{"example.com/go", "_go", "example.com/go/a"}}},
                    SettledCase{{"LeadingDigit"},
                                {"a.proto:example.com/v1/2d"},
                                "",
                                {{"example.com/v1/2d", "_2d", "example.com/v1/2d/a"}}},
                    SettledCase{{"TrailingSlash"},
                                {"a.proto:example.com/foo/"},
                                "",
                                {{"example.com/foo/", "foo", "example.com/foo/a"}}},
                    SettledCase{{"FurtherSemicolonsKept"},
                                {"a.proto:example.com/foo;b;c"},
                                "",
                                {{"example.com/foo", "b;c", "example.com/foo/a"}}},
                    SettledCase{{"GivenNameUnchanged"},
                                {"a.proto:example.com/foo;go-1"},
                                "",
                                {{"example.com/foo", "go-1", "example.com/foo/a"}}},
                    SettledCase{{"DotAndSlashAloneAccepted"},
                                {"a.proto:.", "b.proto:/"},
                                "",
                                {{".", "__", "a"}, {"/", "__", "/b"}}},
                    SettledCase{{"MappingWinsOverOption"},
                                {"a.proto:example.com/opt;optname"},
                                "Ma.proto=example.com/mapped;mappedname",
                                {{"example.com/mapped", "mappedname", "example.com/mapped/a"}}},
                    SettledCase{{"MappedPathKeepsOptionName"},
                                {"a.proto:example.com/opt;optname"},
                                "Ma.proto=example.com/mapped",
                                {{"example.com/mapped", "optname", "example.com/mapped/a"}}},
                    SettledCase{{"MappedNameKeepsOptionPath"},
                                {"a.proto:example.com/opt"},
                                "Ma.proto=;given",
                                {{"example.com/opt", "given", "example.com/opt/a"}}},
                    SettledCase{{"MappedPathNameFromOptionPath"},
                                {"a.proto:example.com/opt"},
                                "Ma.proto=example.com/mapped",
                                {{"example.com/mapped", "opt", "example.com/mapped/a"}}},
                    SettledCase{{"MappedPathNameFromMappedPath"},
                                {"a.proto"},
                                "Ma.proto=example.com/m-x",
                                {{"example.com/m-x", "m_x", "example.com/m-x/a"}}},
                    SettledCase{{"MappingNeedsExactFileName"},
                                {"dir/a.proto:x.y/a"},
                                "Ma.proto=x.y/other",
                                {{"x.y/a", "a", "x.y/a/a"}}},
                    SettledCase{{"SourceRelativePrefixes"},
                                {"dir/a.proto:x.y/p", "b.protodevel:x.y/p"},
                                "paths=source_relative",
                                {{"x.y/p", "p", "dir/a"}, {"x.y/p", "p", "b"}}},
                    SettledCase{{"ModuleLeavesPrefixes"},
                                {"dir/a.proto:x.y/p"},
                                "module=x.y",
                                {{"x.y/p", "p", "x.y/p/a"}}},
                    SettledCase{{"SamePathSameName"},
                                {"a.proto:x.y/p", "b.proto:x.y/p;p"},
                                "",
                                {{"x.y/p", "p", "x.y/p/a"}, {"x.y/p", "p", "x.y/p/b"}}},
                    SettledCase{{"OtherFileMappedPathOnlyNotCompared"},
                                {"a.proto:x.y/p"},
                                "Mz.proto=x.y/p",
                                {{"x.y/p", "p", "x.y/p/a"}}},
                    SettledCase{{"OtherFileSameNameAgrees"},
                                {"a.proto:x.y/p"},
                                "Mz.proto=x.y/p;p",
                                {{"x.y/p", "p", "x.y/p/a"}}}),
    testsupport::kCaseName);

struct FailedCase : testsupport::NamedCase {
  std::vector<std::string> files;
  std::string parameter;
  std::string first_line;
};

class SettleFilePackagesFailureTest : public testing::TestWithParam<FailedCase> {};

TEST_P(SettleFilePackagesFailureTest, FirstLineNamesTheFault) {
  const FailedCase& c = GetParam();
  std::vector<FilePackage> packages;
  // The vector is not examined afterwards: a failed call may leave it partly filled.
  const auto error = Settle(RequestOf(c.files, c.parameter), &packages);
  ASSERT_TRUE(error.has_value());
  // Calling front() on an empty vector is undefined, and empty text would give no lines, so this
  // has to stop the test first.
  ASSERT_FALSE(error->text.empty());
  EXPECT_EQ(Lines(error->text).front(), c.first_line);
}

// Shared by the cases in which a.proto ends up without a path, whether the option is missing,
// empty or holds a name alone.
constexpr char kNoPathA[] = R"(cannot determine the package path for "a.proto")";

// Raw strings keep escapes as the message shows them: a newline in a file name is quoted as a
// backslash and an n. In FirstFailingFileInOrder the second file fails, so the third, which lacks
// a path as well, is not reached. ThreeFilesOneDiffers reports a.proto and b.proto because each
// file is held against the first of its path. TwoOtherMappedFilesDiffer lists z.proto first in the
// parameter, yet y.proto leads the message since unrequested files are sorted by name. In
// QuotedPathRawNames the path is quoted and escaped, while package and file names appear raw, tabs
// included.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleFilePackagesFailureTest,
    testing::Values(
        FailedCase{{"NoOptions"}, {"a.proto"}, "", kNoPathA},
        FailedCase{{"EmptyOption"}, {"a.proto:"}, "", kNoPathA},
        FailedCase{{"NameOnly"}, {"a.proto:;name"}, "", kNoPathA},
        FailedCase{{"MappingWithNameOnly"}, {"a.proto"}, "Ma.proto=;name", kNoPathA},
        FailedCase{{"FirstFailingFileInOrder"},
                   {"z.proto:x.y/z", "b\n.proto", "a.proto"},
                   "",
                   R"(cannot determine the package path for "b\n.proto")"},
        FailedCase{{"LettersOnly"},
                   {"a.proto:foo;name"},
                   "",
                   R"(invalid package path "foo" for "a.proto")"},
        FailedCase{{"MappedInvalidOverValid"},
                   {"a.proto:x.y/a"},
                   "Ma.proto=foo",
                   R"(invalid package path "foo" for "a.proto")"},
        FailedCase{
            {"TwoNames"},
            {"a.proto:x.y/p;one", "b.proto:x.y/p;two"},
            "",
            R"(conflicting package names for package path "x.y/p": one (a.proto) and two (b.proto))"},
        FailedCase{
            {"ThreeFilesOneDiffers"},
            {"a.proto:x.y/p;same", "b.proto:x.y/p;other", "c.proto:x.y/p;same"},
            "",
            R"(conflicting package names for package path "x.y/p": same (a.proto) and other (b.proto))"},
        FailedCase{
            {"DerivedAgainstGiven"},
            {"a.proto:x.y/p", "b.proto:x.y/p;q"},
            "",
            R"(conflicting package names for package path "x.y/p": p (a.proto) and q (b.proto))"},
        FailedCase{
            {"OtherMappedFileDiffers"},
            {"a.proto:x.y/p"},
            "Mz.proto=x.y/p;q",
            R"(conflicting package names for package path "x.y/p": p (a.proto) and q (z.proto))"},
        FailedCase{
            {"TwoOtherMappedFilesDiffer"},
            {},
            "Mz.proto=x.y/p;q,My.proto=x.y/p;r",
            R"(conflicting package names for package path "x.y/p": r (y.proto) and q (z.proto))"},
        FailedCase{{"QuotedPathRawNames"},
                   {"a\t.proto:x.y/\"p\";n\t1", "b.proto:x.y/\"p\";n2"},
                   "",
                   "conflicting package names for package path \"x.y/\\\"p\\\"\": n\t1 (a\t.proto) "
                   "and n2 (b.proto)"}),
    testsupport::kCaseName);

TEST(SettleFilePackagesTextTest, NoPackagePathLayout) {
  std::vector<FilePackage> packages;
  const auto error = Settle(RequestOf({"dir/a.proto"}), &packages);
  ASSERT_TRUE(error.has_value());
  // Checks the layout line by line, where an empty string is a blank line; adding, dropping or
  // rewrapping one breaks this.
  EXPECT_EQ(Lines(error->text), (std::vector<std::string>{
                                    R"(cannot determine the package path for "dir/a.proto")",
                                    "",
                                    "Specify either:",
                                    "\t• a go_package option in the file's .proto source, or",
                                    "\t• an M item on the protoc command line: "
                                    "--quorvel_opt=M<file name>=<package path>",
                                    "",
                                    "For more information, see "
                                    "https://github.com/quorvel/protoc-gen-quorvel#package-paths",
                                }));
  // Lines() returns the same result with or without the final newline, so its presence needs its
  // own check.
  EXPECT_TRUE(error->text.ends_with("package-paths\n"));
}

TEST(SettleFilePackagesTextTest, InvalidPackagePathLayout) {
  std::vector<FilePackage> packages;
  // The first file is valid, so the error must name the second. Its path "foo" plus a DEL byte
  // holds neither a period nor a slash, and the control byte has to appear escaped in the message.
  const auto error = Settle(RequestOf({"a.proto:ok.com/a", "dir/b.proto:foo\x7f"}), &packages);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(Lines(error->text),
            (std::vector<std::string>{
                R"(invalid package path "foo\u007f" for "dir/b.proto")",
                "",
                R"(A package path must contain at least one period (".") or forward slash ("/").)",
                "",
                "For more information, see "
                "https://github.com/quorvel/protoc-gen-quorvel#package-paths",
            }));
  EXPECT_TRUE(error->text.ends_with("package-paths\n"));
}

// Unlike the two messages above, a conflict has no help text and no closing newline; the search
// rules out a newline anywhere, the end included.
TEST(SettleFilePackagesTextTest, ConflictIsOneLine) {
  std::vector<FilePackage> packages;
  const auto error = Settle(RequestOf({"a.proto:x.y/p;one", "b.proto:x.y/p;two"}), &packages);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace plugin
