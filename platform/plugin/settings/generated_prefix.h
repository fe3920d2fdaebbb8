#ifndef PLATFORM_PLUGIN_SETTINGS_GENERATED_PREFIX_H_
#define PLATFORM_PLUGIN_SETTINGS_GENERATED_PREFIX_H_

#include <string>
#include <string_view>

#include "platform/plugin/settings/run_settings.h"

namespace plugin {

// The prefix of the names of files generated for `file_name`: the name less
// an exact ".proto" or ".protodevel" extension; in import mode only its last
// element, joined under `package_path`.
std::string GeneratedFilenamePrefix(std::string_view file_name, std::string_view package_path,
                                    PathMode paths);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_SETTINGS_GENERATED_PREFIX_H_
