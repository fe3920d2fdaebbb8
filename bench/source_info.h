#ifndef BENCH_SOURCE_INFO_H_
#define BENCH_SOURCE_INFO_H_

namespace bench {

// Reads one encoded CodeGeneratorRequest from standard input and writes it to
// standard output with the source info of every file taken off, as a request
// made from a descriptor set without source info carries its files. The exit
// status: 1 when the input is no request or the output cannot be written.
int StripSourceInfo();

}  // namespace bench

#endif  // BENCH_SOURCE_INFO_H_
