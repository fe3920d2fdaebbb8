#ifndef PLATFORM_PLUGIN_VIEWS_FILE_DESCRIPTOR_BUILDER_H_
#define PLATFORM_PLUGIN_VIEWS_FILE_DESCRIPTOR_BUILDER_H_

#include <optional>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include "platform/error.h"

namespace plugin {

// Builds file descriptors into a pool one after another, each against the
// files built before it.
class FileDescriptorBuilder {
 public:
  // Builds into pool, which must outlive the builder and its descriptors.
  explicit FileDescriptorBuilder(google::protobuf::DescriptorPool& pool) : pool_(pool) {}
  FileDescriptorBuilder(const FileDescriptorBuilder&) = delete;
  FileDescriptorBuilder& operator=(const FileDescriptorBuilder&) = delete;

  // Builds the descriptor of proto and sets *file to it. Fails with "invalid
  // FileDescriptorProto %q: %v" when the descriptor does not build, the inner
  // text being "proto: " and the pool's own words, or one of "proto: file
  // path must be populated", "proto: could not resolve import %q: not found"
  // and "proto: already imported %q". Fails with "cannot register descriptor
  // %q: %v" when the pool refuses it for a clash with the names of an earlier
  // file (see FirstNameClash); a file that does not build for another reason
  // as well fails to build.
  //
  // The pool keeps no copy of proto's source info: it is taken off proto
  // while the pool builds and put back after.
  platform::Status Build(google::protobuf::FileDescriptorProto& proto,
                         const google::protobuf::FileDescriptor** file);

 private:
  platform::Status CheckImports(const google::protobuf::FileDescriptorProto& proto) const;
  platform::Error Diagnose(const google::protobuf::FileDescriptorProto& proto,
                           const std::string& pool_error) const;

  google::protobuf::DescriptorPool& pool_;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_VIEWS_FILE_DESCRIPTOR_BUILDER_H_
