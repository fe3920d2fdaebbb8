/*
 * Walks a comma-separated parameter string from left to right and applies each item to the
 * settings as it is reached. An item is cut at its first "=" and handled by its key; "M" items are
 * cut once more at the first ";" of their value. A bad value ends the walk at once, with earlier
 * items already applied. The clash between module and source-relative paths is judged after the
 * last item, so item order does not matter for it.
 */
#include "platform/plugin/settings/parameter.h"

#include <string>

#include "platform/quote.h"

namespace plugin {
namespace {

struct Item {
  std::string_view key;
  std::string_view value;
};

// Splits at the first `separator`; without one, all of it comes first.
Item SplitAtFirst(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

platform::Status SetPathMode(std::string_view value, PathMode* paths) {
  if (value == "import") {
    *paths = PathMode::kImport;
  } else if (value == "source_relative") {
    *paths = PathMode::kSourceRelative;
  } else {
    return platform::Error{"unknown path type " + platform::Quote(value) +
                           ": want \"import\" or \"source_relative\""};
  }
  return std::nullopt;
}

platform::Status SetAnnotateCode(std::string_view key, std::string_view value,
                                 bool* annotate_code) {
  // "false" passes the check but writes nothing, so "true" followed by "false" stays on.
  if (value.empty() || value == "true") {
    *annotate_code = true;
  } else if (value != "false") {
    return platform::Error{"bad value for parameter " + platform::Quote(key) +
                           ": want \"true\" or \"false\""};
  }
  return std::nullopt;
}

// An "M" item: the value's part before the first ";" is the file's package
// path, the rest its package name; empty parts record nothing.
void RecordMapping(std::string_view file, std::string_view value, RunSettings* settings) {
  const auto [path, name] = SplitAtFirst(value, ';');
  // Path and name are stored independently: after "Ma.proto=x/1;one", a later "Ma.proto=x/2"
  // replaces the path and keeps "one".
  if (!path.empty()) settings->package_paths[std::string(file)] = path;
  if (!name.empty()) settings->package_names[std::string(file)] = name;
}

platform::Status ApplyItem(Item item, RunSettings* settings) {
  const auto [key, value] = item;
  if (key == "paths") return SetPathMode(value, &settings->paths);
  if (key == "module") {
    settings->module = value;
  } else if (key == "annotate_code") {
    return SetAnnotateCode(key, value, &settings->annotate_code);
  } else if (key.starts_with('M')) {
    // "Module=x" lands here as well, as a mapping for a file named "odule".
    RecordMapping(key.substr(1), value, settings);
  }
  return std::nullopt;
}

}  // namespace

platform::Status ParseParameter(std::string_view parameter, RunSettings* settings) {
  *settings = RunSettings{};
  std::string_view rest = parameter;
  for (;;) {
    const size_t comma = rest.find(',');
    // With no comma left the position is npos and the substring is the whole rest; a trailing
    // comma leads to one more, empty item, whose key matches nothing.
    if (auto error = ApplyItem(SplitAtFirst(rest.substr(0, comma), '='), settings)) {
      return error;
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  // An empty module counts as unset, so "module=m,module=,paths=source_relative" is accepted.
  if (!settings->module.empty() && settings->paths == PathMode::kSourceRelative) {
    return platform::Error{"cannot use module= with paths=source_relative"};
  }
  return std::nullopt;
}

}  // namespace plugin
