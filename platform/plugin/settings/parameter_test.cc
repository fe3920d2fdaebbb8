/*
 * Tests parameter parsing through two tables. For accepted strings the resulting settings are
 * flattened into one text that lists only what differs from the defaults, so an unwanted change
 * shows up as well as a missing one. For refused strings the full error text is compared, and the
 * settings left behind are not looked at.
 */
#include "platform/plugin/settings/parameter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/named_case.h"

namespace plugin {
namespace {

// The settings that differ from the defaults, mappings sorted by file:
// "source_relative", "module=...", "annotate_code", "path[file]=..." and
// "name[file]=...", each followed by one blank.
std::string NonDefaults(const RunSettings& settings) {
  // A setting added to RunSettings needs a line in this function, or the accepted cases cannot
  // notice it.
  std::string text;
  if (settings.paths == PathMode::kSourceRelative) text += "source_relative ";
  if (!settings.module.empty()) text += "module=" + settings.module + " ";
  if (settings.annotate_code) text += "annotate_code ";
  // The settings hold hash maps, whose order is unspecified; the copy into a std::map makes the
  // text the same on each run.
  const std::map<std::string, std::string> paths(settings.package_paths.begin(),
                                                 settings.package_paths.end());
  for (const auto& [file, path] : paths) text += "path[" + file + "]=" + path + " ";
  const std::map<std::string, std::string> names(settings.package_names.begin(),
                                                 settings.package_names.end());
  for (const auto& [file, name] : names) text += "name[" + file + "]=" + name + " ";
  return text;
}

struct AcceptedCase : testsupport::NamedCase {
  std::string parameter;
  // The expected text of NonDefaults(), including the blank after its last entry; empty when
  // everything stays at its default.
  std::string non_defaults;
};

class ParameterAcceptedTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(ParameterAcceptedTest, SetsExactlyTheNamedSettings) {
  RunSettings settings;
  // A value set beforehand must be gone after parsing: were it kept, the empty parameter would
  // yield "module=left over " instead of an empty text.
  settings.module = "left over";
  ASSERT_EQ(ParseParameter(GetParam().parameter, &settings), std::nullopt);
  EXPECT_EQ(NonDefaults(settings), GetParam().non_defaults);
}

// Of repeated items the last paths or module value wins, whereas annotate_code stays on once it is
// true. Keys are matched with case and blanks intact, so " paths" and "paths " are unknown and
// ignored, while "Module" starts with "M" and becomes a mapping for "odule". In
// LaterMappingReplacesEachPart the path goes from "x/1" to "x/2" and the name from "one" to "two"
// in separate items. "Mb.proto" without a value and "Ma.proto=;" record nothing, and a bare "M"
// maps the empty file name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterAcceptedTest,
    testing::Values(
        AcceptedCase{{"Empty"}, "", ""}, AcceptedCase{{"PathsImport"}, "paths=import", ""},
        AcceptedCase{{"PathsSourceRelative"}, "paths=source_relative", "source_relative "},
        AcceptedCase{{"LaterPathsWins"}, "paths=source_relative,paths=import", ""},
        AcceptedCase{{"Module"}, "module=example.com/m", "module=example.com/m "},
        AcceptedCase{{"LaterModuleWins"}, "module=a,module=b", "module=b "},
        AcceptedCase{{"ModuleValueKeepsEquals"}, "module=a=b", "module=a=b "},
        AcceptedCase{
            {"EmptyModuleWithSourceRelative"}, "module=,paths=source_relative", "source_relative "},
        AcceptedCase{
            {"SourceRelativeThenBareModule"}, "paths=source_relative,module", "source_relative "},
        AcceptedCase{{"ModuleClearedBeforeSourceRelative"},
                     "module=m,module=,paths=source_relative",
                     "source_relative "},
        AcceptedCase{{"BareAnnotateCode"}, "annotate_code", "annotate_code "},
        AcceptedCase{{"AnnotateCodeEmpty"}, "annotate_code=", "annotate_code "},
        AcceptedCase{{"AnnotateCodeTrue"}, "annotate_code=true", "annotate_code "},
        AcceptedCase{{"AnnotateCodeFalse"}, "annotate_code=false", ""},
        AcceptedCase{
            {"TrueThenFalseStaysOn"}, "annotate_code=true,annotate_code=false", "annotate_code "},
        AcceptedCase{{"CaseDifferentKeysIgnored"},
                     "Paths=source_relative,PATHS=x,Annotate_code=x,moDule=m",
                     ""},
        AcceptedCase{{"LeadingBlankIgnored"}, " paths=source_relative, module=m, Ma=b/c", ""},
        AcceptedCase{{"TrailingBlankIgnored"}, "paths =source_relative,annotate_code =x", ""},
        AcceptedCase{{"UnknownKeysIgnored"}, "plugins=grpc,foo=bar,baz", ""},
        AcceptedCase{
            {"EmptyItemsAndKeysIgnored"}, ",,=x,=,paths=source_relative,", "source_relative "},
        AcceptedCase{
            {"ModuleWithCapitalIsMapping"}, "Module=example.com/m", "path[odule]=example.com/m "},
        AcceptedCase{
            {"MappingPathOnly"}, "Ma/b.proto=example.com/b", "path[a/b.proto]=example.com/b "},
        AcceptedCase{{"MappingPathAndName"},
                     "Ma.proto=example.com/a;pkg",
                     "path[a.proto]=example.com/a name[a.proto]=pkg "},
        AcceptedCase{{"MappingNameOnly"}, "Ma.proto=;pkg", "name[a.proto]=pkg "},
        AcceptedCase{{"MappingNameKeepsFurtherSemicolons"},
                     "Ma.proto=p/q;x;y=z",
                     "path[a.proto]=p/q name[a.proto]=x;y=z "},
        AcceptedCase{{"MappingEmptyPartsRecordNothing"}, "Ma.proto=;,Mb.proto,Mc.proto=", ""},
        AcceptedCase{{"LaterMappingReplacesEachPart"},
                     "Ma.proto=x/1;one,Ma.proto=x/2,Ma.proto=;two,Mb.proto=y/1",
                     "path[a.proto]=x/2 path[b.proto]=y/1 name[a.proto]=two "},
        AcceptedCase{{"BareMMapsEmptyFileName"}, "M=x/y", "path[]=x/y "}),
    testsupport::kCaseName);

struct RefusedCase : testsupport::NamedCase {
  std::string parameter;
  std::string error;
};

class ParameterRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(ParameterRefusedTest, FailsWithText) {
  RunSettings settings;
  const auto error = ParseParameter(GetParam().parameter, &settings);
  ASSERT_TRUE(error.has_value());
  // The comparison is exact, so wording and quoting are part of what is tested.
  EXPECT_EQ(error->text, GetParam().error);
}

// The tail of the paths message; each case that uses it puts the quoted value it passed in front.
constexpr char kBadPaths[] = R"(: want "import" or "source_relative")";
constexpr char kBadAnnotate[] =
    R"(bad value for parameter "annotate_code": want "true" or "false")";
// This message quotes no value, so both item orders can share it unchanged.
constexpr char kModuleWithSourceRelative[] = "cannot use module= with paths=source_relative";

// "paths" and "paths=" give the same message because a missing "=" leaves an empty value. The two
// module cases differ in item order alone and must fail alike, since the clash is looked for after
// the last item. FirstFailureWins holds two bad values and expects the message of the left one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterRefusedTest,
    testing::Values(
        RefusedCase{
            {"PathsWithoutValue"}, "paths", std::string("unknown path type \"\"") + kBadPaths},
        RefusedCase{{"PathsEmpty"}, "paths=", std::string("unknown path type \"\"") + kBadPaths},
        RefusedCase{{"PathsOtherCase"},
                    "paths=Import",
                    std::string("unknown path type \"Import\"") + kBadPaths},
        RefusedCase{{"PathsQuoted"},
                    "paths=a\"b\n",
                    std::string(R"(unknown path type "a\"b\n")") + kBadPaths},
        RefusedCase{{"BadPathsAfterGoodOne"},
                    "paths=import,paths=x",
                    std::string("unknown path type \"x\"") + kBadPaths},
        RefusedCase{{"AnnotateCodeCapitals"}, "annotate_code=TRUE", kBadAnnotate},
        RefusedCase{{"AnnotateCodeOther"}, "annotate_code=1", kBadAnnotate},
        RefusedCase{{"SourceRelativeThenModule"},
                    "paths=source_relative,module=m",
                    kModuleWithSourceRelative},
        RefusedCase{{"ModuleThenSourceRelative"},
                    "module=m,paths=source_relative",
                    kModuleWithSourceRelative},
        RefusedCase{{"FirstFailureWins"}, "annotate_code=x,paths=y", kBadAnnotate}),
    testsupport::kCaseName);

}  // namespace
}  // namespace plugin
