#include "platform/plugin/views/registry.h"

#include <string>

#include "platform/quote.h"

namespace plugin {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FileDescriptor;

// Calls visit(name, is_package) for each of the enum's names until it returns
// false; false when stopped.
template <typename Visit>
bool VisitEnum(const EnumDescriptor& enum_type, Visit& visit) {
  if (!visit(enum_type.full_name(), false)) return false;
  for (int i = 0; i < enum_type.value_count(); ++i) {
    if (!visit(enum_type.value(i)->full_name(), false)) return false;
  }
  return true;
}

template <typename Visit>
bool VisitMessage(const Descriptor& message, Visit& visit) {
  if (!visit(message.full_name(), false)) return false;
  for (int i = 0; i < message.enum_type_count(); ++i) {
    if (!VisitEnum(*message.enum_type(i), visit)) return false;
  }
  for (int i = 0; i < message.nested_type_count(); ++i) {
    if (!VisitMessage(*message.nested_type(i), visit)) return false;
  }
  for (int i = 0; i < message.extension_count(); ++i) {
    if (!visit(message.extension(i)->full_name(), false)) return false;
  }
  return true;
}

// Calls visit(name, is_package) for the file's package and each leading part
// of it, longest first, then for its declared names in declaration order,
// until visit returns false.
template <typename Visit>
void VisitNames(const FileDescriptor& file, Visit visit) {
  std::string_view package = file.package();
  while (!package.empty()) {
    if (!visit(package, true)) return;
    const size_t dot = package.rfind('.');
    package = package.substr(0, dot == std::string_view::npos ? 0 : dot);
  }
  for (int i = 0; i < file.enum_type_count(); ++i) {
    if (!VisitEnum(*file.enum_type(i), visit)) return;
  }
  for (int i = 0; i < file.message_type_count(); ++i) {
    if (!VisitMessage(*file.message_type(i), visit)) return;
  }
  for (int i = 0; i < file.extension_count(); ++i) {
    if (!visit(file.extension(i)->full_name(), false)) return;
  }
  for (int i = 0; i < file.service_count(); ++i) {
    if (!visit(file.service(i)->full_name(), false)) return;
  }
}

// The clash of a name of file with an earlier registered one. Packages may
// be shared; nothing else may.
platform::Status Clash(const FileDescriptor& file, std::string_view name, bool is_package,
                       bool earlier_is_package) {
  if (is_package && earlier_is_package) return std::nullopt;
  const char* conflict =
      is_package ? " has a package name conflict over " : " has a name conflict over ";
  return platform::Error{"proto: file " + platform::Quote(file.name()) + conflict +
                         std::string(name)};
}

}  // namespace

platform::Status Registry::Check(const FileDescriptor& file) const {
  platform::Status clash;
  VisitNames(file, [&](std::string_view name, bool is_package) {
    const auto earlier = names_.find(name);
    if (earlier != names_.end()) {
      clash = Clash(file, name, is_package, earlier->second.package);
    }
    return !clash;
  });
  return clash;
}

platform::Status Registry::Register(const FileDescriptor& file) {
  platform::Status clash;
  VisitNames(file, [&](std::string_view name, bool is_package) {
    const auto [entry, added] = names_.try_emplace(name, Entry{&file, is_package});
    if (!added) clash = Clash(file, name, is_package, entry->second.package);
    return !clash;
  });
  if (clash) {
    std::erase_if(names_, [&](const auto& name) { return name.second.file == &file; });
  }
  return clash;
}

}  // namespace plugin
