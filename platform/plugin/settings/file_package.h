#ifndef PLATFORM_PLUGIN_SETTINGS_FILE_PACKAGE_H_
#define PLATFORM_PLUGIN_SETTINGS_FILE_PACKAGE_H_

#include <string>

namespace plugin {

// What the run settles for one file of the request before its view is built.
struct FilePackage {
  std::string PackagePath;
  std::string PackageName;
  std::string GeneratedFilenamePrefix;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_SETTINGS_FILE_PACKAGE_H_
