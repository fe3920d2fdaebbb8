#ifndef PLATFORM_PLUGIN_SETTINGS_RUN_SETTINGS_H_
#define PLATFORM_PLUGIN_SETTINGS_RUN_SETTINGS_H_

#include <string>
#include <unordered_map>

namespace plugin {

// How generated-file prefixes are formed.
enum class PathMode {
  kImport,          // the package path joined with the file's last element
  kSourceRelative,  // the file's name less its extension
};

// The settings of one run, taken from the request's parameter string alone.
struct RunSettings {
  PathMode paths = PathMode::kImport;
  std::string module;
  bool annotate_code = false;
  // From items whose key begins with "M": file name to package path, and file
  // name to package name.
  std::unordered_map<std::string, std::string> package_paths;
  std::unordered_map<std::string, std::string> package_names;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_SETTINGS_RUN_SETTINGS_H_
