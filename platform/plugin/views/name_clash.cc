#include "platform/plugin/views/name_clash.h"

#include <string>
#include <string_view>

#include "platform/quote.h"

namespace plugin {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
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

// What a name stands for among a pool's names: nothing that counts, where the
// pool has no such symbol or it names a field, oneof or method; a package; or
// a declared name.
enum class Earlier { kNothing, kPackage, kDeclaration };

Earlier EarlierName(const DescriptorPool& pool, std::string_view name_text) {
  const std::string name(name_text);
  if (pool.FindFileContainingSymbol(name) == nullptr || pool.FindFieldByName(name) != nullptr ||
      pool.FindOneofByName(name) != nullptr || pool.FindMethodByName(name) != nullptr) {
    return Earlier::kNothing;
  }
  const bool declared =
      pool.FindMessageTypeByName(name) != nullptr || pool.FindEnumTypeByName(name) != nullptr ||
      pool.FindEnumValueByName(name) != nullptr || pool.FindExtensionByName(name) != nullptr ||
      pool.FindServiceByName(name) != nullptr;
  return declared ? Earlier::kDeclaration : Earlier::kPackage;
}

// The clash of a name of file with what the name stands for already.
// Packages may be shared; nothing else may.
platform::Status Clash(const FileDescriptor& file, std::string_view name, bool is_package,
                       Earlier earlier) {
  if (earlier == Earlier::kNothing) return std::nullopt;
  if (is_package && earlier == Earlier::kPackage) return std::nullopt;
  const char* conflict =
      is_package ? " has a package name conflict over " : " has a name conflict over ";
  return platform::Error{"proto: file " + platform::Quote(file.name()) + conflict +
                         std::string(name)};
}

}  // namespace

platform::Status FirstNameClash(const DescriptorPool& earlier, const FileDescriptor& file) {
  platform::Status clash;
  VisitNames(file, [&](std::string_view name, bool is_package) {
    clash = Clash(file, name, is_package, EarlierName(earlier, name));
    return !clash;
  });
  return clash;
}

}  // namespace plugin
