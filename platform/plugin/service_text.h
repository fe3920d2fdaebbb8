#ifndef PLATFORM_PLUGIN_SERVICE_TEXT_H_
#define PLATFORM_PLUGIN_SERVICE_TEXT_H_

#include <string>

#include "platform/plugin/input_service.h"

namespace plugin {

// The default text form of a service view:
//   &{ServiceDescriptor{Syntax: proto3, FullName: pkg.Svc, Methods: [...]}
//     CamelName [0x<method view address> ...] {file .service[i]}
//     {[detached blocks] leading trailing}}
// with a blank in place of each line break shown here. Each comment block
// stands as "//" lines, each ended by a line feed, one per line of its text,
// so a service with comments spans several lines. A view without a
// descriptor shows "<nil>" in the descriptor's place.
std::string ServiceText(const InputService& service);

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_SERVICE_TEXT_H_
