#ifndef PLATFORM_PLUGIN_SETTINGS_PACKAGE_NAME_H_
#define PLATFORM_PLUGIN_SETTINGS_PACKAGE_NAME_H_

#include <string>
#include <string_view>

namespace plugin {

// The package name made from a package path: its last element, with every
// character that is not a Unicode letter or decimal digit turned into "_"
// (each byte outside valid UTF-8 counting as one such character), and a "_"
// put in front of a reserved word or of a name that does not begin with a
// letter.
std::string PackageNameFromPath(std::string_view package_path);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_SETTINGS_PACKAGE_NAME_H_
