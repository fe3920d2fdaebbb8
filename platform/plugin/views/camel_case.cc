/*
 * Turns a declared name into upper camel case in one pass over its bytes, using ASCII range tests
 * that do not depend on the locale.
 */
#include "platform/plugin/views/camel_case.h"

namespace plugin {
namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string UpperCamelCase(std::string_view name) {
  std::string camel;
  camel.reserve(name.size() + 1);
  size_t i = 0;
  while (i < name.size()) {
    const char c = name[i];
    const bool next_is_lower = i + 1 < name.size() && IsLower(name[i + 1]);
    if (c == '_' && i == 0) {
      camel += 'X';
      ++i;
    } else if (c == '_' && next_is_lower) {
      // Only the underscore goes here; the next turn upper-cases the letter after it, as in
      // foo__bar, which becomes Foo_Bar.
      ++i;
    } else if (IsDigit(c)) {
      camel += c;
      ++i;
    } else {
      camel += IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
      ++i;
      while (i < name.size() && IsLower(name[i])) camel += name[i++];
    }
  }
  return camel;
}

}  // namespace plugin
