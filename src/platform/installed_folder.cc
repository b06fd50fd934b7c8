/*
 * Finds the folders for a program's installed data and for the user's own files. The data folder
 * beside the running executable is preferred to the configured one, but only if it exists; the
 * other results are not checked, and no folder is created.
 */
#include "platform/installed_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zorva {

namespace fs = std::filesystem;

std::string besideRunningExecutable(const std::string& relative) {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return {};
  // The ".." is resolved by text alone: /opt/bin/zorva with "../share/x" gives /opt/share/x.
  std::string folder = (executable.parent_path() / relative).lexically_normal().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string installedDataFolder(const std::string& besideExecutable, const std::string& configured) {
  if (configured.empty()) return {};
  if (!besideExecutable.empty()) {
    const std::string folder = besideRunningExecutable(besideExecutable);
    // With an error code, is_directory answers false instead of throwing, so a failed check falls
    // back to configured.
    std::error_code error;
    if (!folder.empty() && fs::is_directory(folder, error)) return folder;
  }
  return configured;
}

std::string userDataFolderFor(const char* xdgDataHome, const char* home) {
  const std::string_view xdg = xdgDataHome ? xdgDataHome : "";
  fs::path base;
  if (!xdg.empty() && xdg.front() == '/') {
    base = xdg;
  } else if (home != nullptr && home[0] == '/') {
    base = fs::path(home) / ".local/share";
  } else {
    return {};
  }
  std::string folder = (base / "qmxzorva").lexically_normal().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string userDataFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    // pw_dir points into getpwuid's static storage, so it must be used before another password
    // lookup.
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return userDataFolderFor(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace zorva
