#ifndef BENCH_WHOLE_RUN_H_
#define BENCH_WHOLE_RUN_H_

namespace bench {

// One whole run over the process's standard streams with the framework's
// in-process run and the generation callback, which frees all it made before
// it returns. The exit status.
int RunQuorvel(const char* program);

// One whole run as protoc-gen-quorvel's own process does it: the framework's
// process entry with the generation callback, which ends the process.
[[noreturn]] void RunQuorvelProcess(const char* program);

// One whole run the textbook way: libprotoc's PluginMain, which decodes the
// request and builds every file into a descriptor pool, with a generator that
// writes nothing. The exit status.
int RunPluginMain(const char* program);

}  // namespace bench

#endif  // BENCH_WHOLE_RUN_H_
