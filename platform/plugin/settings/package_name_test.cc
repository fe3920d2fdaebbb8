#include "platform/plugin/settings/package_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plugin {
namespace {

TEST(PackageNameFromPathTest, SanitizesLastElement) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"example.com/foo", "foo"},
      {"example.com/foo-bar", "foo_bar"},
      {"example.com/foo.v1", "foo_v1"},
      {"example.com/foo/", "foo"},
      {"example.com/foo//", "foo"},
      {"foo.bar", "foo_bar"},
      {"example.com/2fast", "_2fast"},
      {"example.com/_x", "__x"},
      {"example.com/-x", "__x"},
      {"/", "__"},
      {".", "__"},
      {"example.com/func", "_func"},
      {"example.com/go", "_go"},
      {"example.com/fallthrough", "_fallthrough"},
      {"example.com/Func", "Func"},
      {"example.com/funcs", "funcs"},
      {"x/caf\xc3\xa9", "caf\xc3\xa9"},              // letter é kept
      {"x/\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // begins with a letter
      {"x/a\xd9\xa3", "a\xd9\xa3"},                  // Arabic-Indic digit three kept
      {"x/\xd9\xa3"
       "a",
       "_\xd9\xa3"
       "a"},                      // ... but is no letter
      {"x/a\xc2\xb2", "a_"},      // superscript two: no decimal digit
      {"x/a\xe2\x82\xac", "a_"},  // euro sign: one character, one "_"
      {"x/a\xff\xfe", "a__"},     // each invalid byte counts once
      {"x/a\xe2\x82", "a__"},     // cut-short sequence, byte by byte
      {"x/\xff"
       "a",
       "__a"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(PackageNameFromPath(path), name) << path;
}

TEST(PackageNameFromPathTest, EveryReservedWordGetsUnderscore) {
  for (const char* word :
       {"break",  "case",        "chan", "const",   "continue", "default", "defer",
        "else",   "fallthrough", "for",  "func",    "go",       "goto",    "if",
        "import", "interface",   "map",  "package", "range",    "return",  "select",
        "struct", "switch",      "type", "var"}) {
    EXPECT_EQ(PackageNameFromPath(std::string("example.com/") + word), std::string("_") + word);
  }
}

}  // namespace
}  // namespace plugin
