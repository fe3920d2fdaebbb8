#ifndef PLATFORM_PLUGIN_SETTINGS_FILE_PACKAGES_H_
#define PLATFORM_PLUGIN_SETTINGS_FILE_PACKAGES_H_

#include <optional>
#include <vector>

#include <google/protobuf/compiler/plugin.pb.h>

#include "platform/error.h"
#include "platform/plugin/settings/file_package.h"
#include "platform/plugin/settings/run_settings.h"

namespace plugin {

// Sets *packages to the package path, package name and generated-file prefix
// of every file of the request, in request order. A file's "M" mapping wins
// over its go_package option, separately for path and name; a missing name is
// made from the path. Fails on a file without a package path or with one that
// holds neither "." nor "/", and on two package names for one package path
// among the request's files and the files that "M" items map fully.
platform::Status SettleFilePackages(const google::protobuf::compiler::CodeGeneratorRequest& request,
                                    const RunSettings& settings,
                                    std::vector<FilePackage>* packages);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_SETTINGS_FILE_PACKAGES_H_
