#include "platform/installed_folder.h"

#include <filesystem>
#include <system_error>

namespace zorva {

namespace fs = std::filesystem;

std::string besideRunningExecutable(const std::string& relative) {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return {};
  std::string folder = (executable.parent_path() / relative).lexically_normal().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string installedDataFolder(const std::string& besideExecutable, const std::string& configured) {
  if (configured.empty()) return {};
  if (!besideExecutable.empty()) {
    const std::string folder = besideRunningExecutable(besideExecutable);
    std::error_code error;
    if (!folder.empty() && fs::is_directory(folder, error)) return folder;
  }
  return configured;
}

}  // namespace zorva
