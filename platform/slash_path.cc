/*
 * Takes apart, normalizes and joins slash-separated paths purely as text, without consulting the
 * file system.
 */
#include "platform/slash_path.h"

#include <vector>

namespace platform {

std::string Base(std::string_view path) {
  if (path.empty()) return ".";
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // The path was not empty at the start, so it held nothing but slashes.
  if (path.empty()) return "/";
  const size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return std::string(path);
}

std::string Clean(std::string_view path) {
  const bool rooted = !path.empty() && path.front() == '/';
  std::vector<std::string_view> kept;
  size_t leading_dotdots = 0;  // ".." elements kept at the start of a relative path
  size_t start = 0;
  // Equality admits one last empty element, which is skipped; start then passes the size and the
  // loop ends.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view element = path.substr(start, end - start);
    start = end + 1;
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      // Only an ordinary element can be cancelled. In "a/../../b" the first ".." removes "a", the
      // second is kept as leading, and the result is "../b".
      if (kept.size() > leading_dotdots) {
        kept.pop_back();
      } else if (!rooted) {
        kept.push_back(element);
        ++leading_dotdots;
      }
      continue;
    }
    kept.push_back(element);
  }

  std::string cleaned = rooted ? "/" : "";
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) cleaned += '/';
    cleaned.append(kept[i]);
  }
  return cleaned.empty() ? "." : cleaned;
}

std::string Join(std::string_view dir, std::string_view element) {
  std::string joined(dir);
  joined += '/';
  joined.append(element);
  return Clean(joined);
}

}  // namespace platform
