#ifndef PLATFORM_PLUGIN_VIEWS_REGISTRY_H_
#define PLATFORM_PLUGIN_VIEWS_REGISTRY_H_

#include <optional>
#include <string_view>
#include <unordered_map>

#include <google/protobuf/descriptor.h>

#include "platform/error.h"

namespace plugin {

// The full names that registered files declare, and their packages with every
// leading part of them. Declared names are those of enums, enum values,
// messages, extensions and services, nested ones included.
//
// A file clashes with the registered files when its package, or a leading
// part of it, is a declared name ("proto: file %q has a package name conflict
// over %v"), or when one of its declared names is a declared name or package
// already ("proto: file %q has a name conflict over %v"). The package is
// looked at first, longest part first; then the enums with their values, the
// messages with what they declare, the extensions and the services, each in
// declaration order.
class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // The first clash of file with the registered files, if any.
  platform::Status Check(const google::protobuf::FileDescriptor& file) const;

  // Registers the names of file, or, when it clashes, registers none of them
  // and returns the first clash. The registry refers to file's names, which
  // must outlive it.
  platform::Status Register(const google::protobuf::FileDescriptor& file);

 private:
  struct Entry {
    const google::protobuf::FileDescriptor* file;  // the first to register it
    bool package;
  };

  std::unordered_map<std::string_view, Entry> names_;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_VIEWS_REGISTRY_H_
