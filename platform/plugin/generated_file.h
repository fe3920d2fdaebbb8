#ifndef PLATFORM_PLUGIN_GENERATED_FILE_H_
#define PLATFORM_PLUGIN_GENERATED_FILE_H_

#include <string>

namespace plugin {

// A file generated during the callback, as the response will carry it.
struct GeneratedFile {
  std::string Name;
  std::string Content;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_GENERATED_FILE_H_
