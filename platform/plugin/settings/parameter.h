#ifndef PLATFORM_PLUGIN_SETTINGS_PARAMETER_H_
#define PLATFORM_PLUGIN_SETTINGS_PARAMETER_H_

#include <optional>
#include <string_view>

#include "platform/error.h"
#include "platform/plugin/settings/run_settings.h"

namespace plugin {

// Sets *settings from the request's parameter string, starting from the
// defaults: comma-separated items, each split at its first "=" into key and
// value; `paths`, `module`, `annotate_code` and keys beginning with "M" count,
// every other key is ignored. Fails on a bad value, or on a non-empty module
// together with source-relative paths.
platform::Status ParseParameter(std::string_view parameter, RunSettings* settings);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_SETTINGS_PARAMETER_H_
