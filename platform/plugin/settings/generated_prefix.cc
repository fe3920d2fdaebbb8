#include "platform/plugin/settings/generated_prefix.h"

#include "platform/slash_path.h"

namespace plugin {
namespace {

// The name less its extension (from the last "." of its last slash-separated
// element) where that is ".proto" or ".protodevel".
std::string_view WithoutProtoExtension(std::string_view name) {
  const size_t slash = name.rfind('/');
  const size_t element_start = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < element_start) return name;
  const std::string_view extension = name.substr(dot);
  if (extension == ".proto" || extension == ".protodevel") return name.substr(0, dot);
  return name;
}

}  // namespace

std::string GeneratedFilenamePrefix(std::string_view file_name, std::string_view package_path,
                                    PathMode paths) {
  const std::string_view rest = WithoutProtoExtension(file_name);
  if (paths == PathMode::kSourceRelative) return std::string(rest);
  return platform::Join(package_path, platform::Base(rest));
}

}  // namespace plugin
