#pragma once

#include <string>
#include <string_view>

namespace zorva {

// Paths as plain strings, "/" between names.

[[nodiscard]] bool isAbsolutePath(std::string_view path);
// folder and name with one "/" between them; name alone when folder is
// empty, folder alone when name is.
[[nodiscard]] std::string joinPath(std::string_view folder, std::string_view name);
// What follows the last "/" (the whole path when there is none).
[[nodiscard]] std::string nameOf(std::string_view path);
// What comes before the last "/": "" for a bare name, "/" for a name in the root.
[[nodiscard]] std::string folderOf(std::string_view path);
// The path without "." names, doubled or trailing separators, and with each
// ".." taken back with the name before it ("/a/./b/../c/" gives "/a/c").
[[nodiscard]] std::string normalPath(std::string_view path);

}  // namespace zorva
