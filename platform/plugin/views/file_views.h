#ifndef PLATFORM_PLUGIN_VIEWS_FILE_VIEWS_H_
#define PLATFORM_PLUGIN_VIEWS_FILE_VIEWS_H_

#include <optional>
#include <vector>

#include "platform/error.h"
#include "platform/plugin/input_request.h"
#include "platform/plugin/settings/file_package.h"

namespace plugin {

// Builds the descriptor and the view of every file of request.Request, in
// request order, into request's pool and views, lists the views in Files and
// FilesByName, then marks those named in the files to generate. packages[i]
// is what was settled for request.Request.proto_file(i); each file's view
// takes over its own.
//
// Fails at the first file whose name an earlier file has ("duplicate file
// name: %q"), that does not build (see FileDescriptorBuilder), or that refers
// to a type without a view (see ViewIndex::Link), and at the first file to
// generate without a view ("no descriptor for generated file: %v").
platform::Status BuildFileViews(InputRequest& request, std::vector<FilePackage> packages);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_VIEWS_FILE_VIEWS_H_
