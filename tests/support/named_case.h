#ifndef TESTS_SUPPORT_NAMED_CASE_H_
#define TESTS_SUPPORT_NAMED_CASE_H_

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

// Base of table rows for parameterized tests: the row's name names the test
// and stands for the row when GoogleTest prints it.
struct NamedCase {
  std::string name;

  friend std::ostream& operator<<(std::ostream& out, const NamedCase& c) { return out << c.name; }
};

// The name generator for INSTANTIATE_TEST_SUITE_P over NamedCase rows.
inline constexpr auto kCaseName = [](const auto& info) { return info.param.name; };

}  // namespace testsupport

#endif  // TESTS_SUPPORT_NAMED_CASE_H_
