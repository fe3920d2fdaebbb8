#ifndef PLATFORM_PLUGIN_PROCESS_H_
#define PLATFORM_PLUGIN_PROCESS_H_

#include "platform/plugin/run.h"

namespace plugin {

// The process's standard streams, through the read and write loops of
// fd_io.h. A write to standard output that fails with a broken pipe ends the
// process by SIGPIPE, even where SIGPIPE was inherited ignored or blocked; a
// report to standard error whose reader has gone is dropped.
RunStreams ProcessStreams();

// Runs the plugin on the process's arguments and standard streams, then ends
// the process with the run's exit status. What the run made is left for the
// end of the process to take back, unfreed.
[[noreturn]] void RunProcess(int argc, char** argv, const GenerateFunc& generate);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_PROCESS_H_
