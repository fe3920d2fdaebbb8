#ifndef BENCH_WHOLE_RUN_H_
#define BENCH_WHOLE_RUN_H_

namespace bench {

// One whole run over the process's standard streams, as protoc-gen-quorvel
// does it: the framework's run with the generation callback. The exit status.
int RunQuorvel(const char* program);

// One whole run the textbook way: libprotoc's PluginMain, which decodes the
// request and builds every file into a descriptor pool, with a generator that
// writes nothing. The exit status.
int RunPluginMain(const char* program);

}  // namespace bench

#endif  // BENCH_WHOLE_RUN_H_
