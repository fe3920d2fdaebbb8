#ifndef PLATFORM_PLUGIN_VIEWS_NAME_CLASH_H_
#define PLATFORM_PLUGIN_VIEWS_NAME_CLASH_H_

#include <optional>

#include <google/protobuf/descriptor.h>

#include "platform/error.h"

namespace plugin {

// The first clash of file's names with the names that the files of `earlier`
// declare, and with their packages and every leading part of them. Declared
// names are those of enums, enum values, messages, extensions and services,
// nested ones included; fields, oneofs and methods do not count.
//
// A file clashes when its package, or a leading part of it, is a declared
// name ("proto: file %q has a package name conflict over %v"), or when one of
// its declared names is a declared name or package already ("proto: file %q
// has a name conflict over %v"). The package is looked at first, longest part
// first; then the enums with their values, the messages with what they
// declare, the extensions and the services, each in declaration order.
//
// A file that `earlier` itself has built never clashes with the files built
// before it, so the names only need looking up to word why a pool refused a
// file: file is then that file built alone over an overlay of `earlier`.
platform::Status FirstNameClash(const google::protobuf::DescriptorPool& earlier,
                                const google::protobuf::FileDescriptor& file);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_VIEWS_NAME_CLASH_H_
