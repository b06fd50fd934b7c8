/*
 * Splits, joins and tidies paths purely as text. The disk is not consulted, so a path need not
 * exist and links are not resolved.
 */
#include "common/file_paths.h"

#include <vector>

namespace zorva {

bool isAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string joinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string path(folder);
  if (name.empty()) return path;
  // The root already ends in its separator: "/" and "a" give "/a".
  if (path.back() != '/') path += '/';
  return path.append(name);
}

std::string nameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string folderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return "";
  // Cutting at slash 0 would leave "", the answer for a bare name.
  return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

std::string normalPath(std::string_view path) {
  std::vector<std::string_view> names;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    if (name == "..") {
      // A ".." with no name left to cancel is dropped at the root but kept in a relative path:
      // "/../a" gives "/a", "a/../../b" gives "../b".
      if (!names.empty() && names.back() != "..") {
        names.pop_back();
      } else if (!isAbsolutePath(path)) {
        names.push_back(name);
      }
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  std::string normal = isAbsolutePath(path) ? "/" : "";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) normal += '/';
    normal += names[i];
  }
  // Names that cancel out, as in "a/..", and an empty path both end as ".".
  return normal.empty() ? "." : normal;
}

}  // namespace zorva
