#ifndef PLATFORM_SLASH_PATH_H_
#define PLATFORM_SLASH_PATH_H_

#include <string>
#include <string_view>

namespace platform {

// Rules for slash-separated paths, the same on every operating system.

// The last element: trailing slashes are ignored and the element is what
// follows the last remaining slash. An empty path gives ".", a path of
// slashes only gives "/".
std::string Base(std::string_view path);

// The shortest equivalent path: runs of slashes become one; "." elements
// go; a ".." goes with the element before it unless that is ".." too; ".."
// right after a leading slash goes; leading ".." of a relative path stays;
// a trailing slash goes except in "/"; an empty result becomes ".".
std::string Clean(std::string_view path);

// The two joined with one slash between them, then cleaned.
std::string Join(std::string_view dir, std::string_view element);

}  // namespace platform

#endif  // PLATFORM_SLASH_PATH_H_
