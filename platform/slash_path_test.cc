/*
 * Pins the path rules with tables of inputs and expected results, one table for each function.
 */
#include "platform/slash_path.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Base does not clean its input: "a/." gives "." although Clean would reduce that path to "a".
TEST(SlashPathTest, Base) {
  const Pairs cases = {
      {"", "."},         {"/", "/"},     {"///", "/"}, {"a", "a"},   {"a/b", "b"},
      {"a/b/", "b"},     {"a/b//", "b"}, {"/a", "a"},  {"a/.", "."}, {"x.proto", "x.proto"},
      {"dir.v1/x", "x"},
  };
  for (const auto& [path, base] : cases) EXPECT_EQ(Base(path), base) << path;
}

// In "a/../../b" the first ".." cancels a and the second has nothing left to cancel, so it stays
// and gives "../b". After a leading slash it is dropped instead, as in "/a/../..".
TEST(SlashPathTest, Clean) {
  const Pairs cases = {
      {"", "."},
      {".", "."},
      {"/", "/"},
      {"//", "/"},
      {"a//b", "a/b"},
      {"a/./b", "a/b"},
      {"./a", "a"},
      {"a/", "a"},
      {"a/b/..", "a"},
      {"a/../b", "b"},
      {"a/..", "."},
      {"../a", "../a"},
      {"../../a/..", "../.."},
      {"a/../../b", "../b"},
      {"/..", "/"},
      {"/../a", "/a"},
      {"/a/../..", "/"},
      {"..", ".."},
      {"./", "."},
      {"a/b/c/../../d", "a/d"},
  };
  for (const auto& [path, clean] : cases) EXPECT_EQ(Clean(path), clean) << path;
}

// Cleaning after joining is what lets "a/b" and ".." give "a", and keeps "/" and "x" from giving
// "//x".
TEST(SlashPathTest, Join) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"example.com/pkg", "file", "example.com/pkg/file"},
      {"example.com/pkg/", "file", "example.com/pkg/file"},
      {"./example.com/pkg", "file", "example.com/pkg/file"},
      {"pkg", ".", "pkg"},
      {"/", "x", "/x"},
      {".", "x", "x"},
      {"a/b", "..", "a"},
  };
  for (const auto& [dir, element, joined] : cases) {
    EXPECT_EQ(Join(dir, element), joined) << dir << " + " << element;
  }
}

}  // namespace
}  // namespace platform
