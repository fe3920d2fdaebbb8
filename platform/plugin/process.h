#ifndef PLATFORM_PLUGIN_PROCESS_H_
#define PLATFORM_PLUGIN_PROCESS_H_

#include "platform/plugin/run.h"

namespace plugin {

// Runs the plugin on the process's arguments and standard streams. Returns
// when the run succeeded; after a failure the process exits with status 1.
// A broken pipe on standard output ends the process by SIGPIPE, even where
// SIGPIPE was inherited ignored or blocked.
void RunProcess(int argc, char** argv, const GenerateFunc& generate);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_PROCESS_H_
