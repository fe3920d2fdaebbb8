/*
 * Runs each pair of file name and package path through prefix building in both path modes and
 * compares the exact strings. One table holds the two expected results side by side. The extension
 * is removed the same way in either mode, while joining under the package path and dropping
 * directories happen in import mode alone.
 */
#include "platform/plugin/settings/generated_prefix.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_case.h"

namespace plugin {
namespace {

struct PrefixCase : testsupport::NamedCase {
  std::string file_name;
  std::string package_path;
  std::string import_prefix;
  std::string source_relative_prefix;
};

class GeneratedFilenamePrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(GeneratedFilenamePrefixTest, BothPathModes) {
  const PrefixCase& c = GetParam();
  EXPECT_EQ(GeneratedFilenamePrefix(c.file_name, c.package_path, PathMode::kImport),
            c.import_prefix);
  // The package path is passed here too but must leave no trace in the result.
  EXPECT_EQ(GeneratedFilenamePrefix(c.file_name, c.package_path, PathMode::kSourceRelative),
            c.source_relative_prefix);
}

// The extension cases turn on an exact, case-sensitive match of what follows the last dot:
// "foo.proto.proto" loses one ".proto", "foo.PROTO" loses nothing. "dir/.proto" shrinks to "dir/",
// whose last element is "dir", giving "a/b/dir". Joining also tidies the package path: "a/../../b"
// becomes "../b", the rooted "/../a" becomes "/a", and "." vanishes.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratedFilenamePrefixTest,
    testing::Values(
        PrefixCase{{"Plain"}, "foo.proto", "example.com/foo", "example.com/foo/foo", "foo"},
        PrefixCase{{"Directory"},
                   "dir/sub/foo.proto",
                   "example.com/x",
                   "example.com/x/foo",
                   "dir/sub/foo"},
        PrefixCase{{"Protodevel"}, "dir/foo.protodevel", "a/b", "a/b/foo", "dir/foo"},
        PrefixCase{
            {"UpperCaseExtensionStays"}, "dir/foo.PROTO", "a/b", "a/b/foo.PROTO", "dir/foo.PROTO"},
        PrefixCase{{"OtherExtensionStays"}, "foo.txt", "a/b", "a/b/foo.txt", "foo.txt"},
        PrefixCase{{"OnlyLastExtension"}, "foo.proto.proto", "a/b", "a/b/foo.proto", "foo.proto"},
        PrefixCase{{"NotAnExtension"}, "foo.protos", "a/b", "a/b/foo.protos", "foo.protos"},
        PrefixCase{{"DotInDirectoryOnly"}, "dir.proto/foo", "a/b", "a/b/foo", "dir.proto/foo"},
        PrefixCase{{"NamedProto"}, ".proto", "./a//b/", "a/b", ""},
        PrefixCase{{"NamedProtoInDirectory"}, "dir/.proto", "a/b", "a/b/dir", "dir/"},
        PrefixCase{{"TrailingSlashOnPackagePath"}, "foo.proto", "a/b/", "a/b/foo", "foo"},
        PrefixCase{{"LeadingDotSlashOnPackagePath"}, "foo.proto", "./a/b", "a/b/foo", "foo"},
        PrefixCase{{"DotDotInPackagePath"}, "foo.proto", "a/../../b", "../b/foo", "foo"},
        PrefixCase{{"RootedPackagePath"}, "foo.proto", "/../a", "/a/foo", "foo"},
        PrefixCase{{"DotPackagePath"}, "foo.proto", ".", "foo", "foo"},
        PrefixCase{{"SlashPackagePath"}, "foo.proto", "/", "/foo", "foo"},
        PrefixCase{{"DotDotFileName"}, "../x/foo.proto", "a.b", "a.b/foo", "../x/foo"}),
    testsupport::kCaseName);

}  // namespace
}  // namespace plugin
