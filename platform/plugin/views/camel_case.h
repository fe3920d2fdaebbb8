#ifndef PLATFORM_PLUGIN_VIEWS_CAMEL_CASE_H_
#define PLATFORM_PLUGIN_VIEWS_CAMEL_CASE_H_

#include <string>
#include <string_view>

namespace plugin {

// A declared name in upper camel case, rewritten byte by byte: a leading "_"
// becomes "X"; a "_" before a lowercase ASCII letter goes; digits stay; any
// other byte begins a word, upper-cased when it is a lowercase ASCII letter,
// and the lowercase ASCII letters right after it stay as they are.
std::string UpperCamelCase(std::string_view name);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_VIEWS_CAMEL_CASE_H_
