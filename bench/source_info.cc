/*
 * Decodes the whole request into memory, clears one field of each proto_file entry in place and
 * encodes the result, so a failed decode writes nothing.
 */
#include "bench/source_info.h"

#include <unistd.h>

#include <google/protobuf/compiler/plugin.pb.h>

namespace bench {

int StripSourceInfo() {
  google::protobuf::compiler::CodeGeneratorRequest request;
  if (!request.ParseFromFileDescriptor(STDIN_FILENO)) return 1;
  for (google::protobuf::FileDescriptorProto& file : *request.mutable_proto_file()) {
    file.clear_source_code_info();
  }
  return request.SerializeToFileDescriptor(STDOUT_FILENO) ? 0 : 1;
}

}  // namespace bench
