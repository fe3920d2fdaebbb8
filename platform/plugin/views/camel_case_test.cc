/*
 * Checks UpperCamelCase against a table of names and their expected forms, printing the input name
 * when a case fails.
 */
#include "platform/plugin/views/camel_case.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plugin {
namespace {

TEST(UpperCamelCaseTest, RewritesByteByByte) {
  // In a_1b the underscore stays because a digit follows it, and b begins a new word after the
  // digit.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"greeter_api", "GreeterApi"},
      {"_internal", "XInternal"},
      {"v2_service", "V2Service"},
      {"HTTP_API", "HTTP_API"},
      {"foo__bar", "Foo_Bar"},
      {"Greeter", "Greeter"},
      {"", ""},
      {"_", "X"},
      {"__a", "XA"},
      {"a_", "A_"},
      {"a_1b", "A_1B"},
      {"x9y", "X9Y"},
      {"caf\xc3\xa9_x", "Caf\xc3\xa9X"},
  };
  for (const auto& [name, camel] : cases) {
    EXPECT_EQ(UpperCamelCase(name), camel) << name;
  }
}

}  // namespace
}  // namespace plugin
