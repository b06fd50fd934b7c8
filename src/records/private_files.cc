#include "records/private_files.h"

#include <string>
#include <system_error>

#include "common/runtime_error.h"

namespace zorva {

namespace fs = std::filesystem;

void keepToOwner(const fs::path& path, std::string_view place) {
  std::error_code error;
  fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  if (error) throw RuntimeError(kAccessDenied, std::string(place));
}

void keepModeOf(const fs::path& from, const fs::path& to, std::string_view place) {
  std::error_code error;
  const fs::file_status old = fs::status(from, error);
  if (error || !fs::exists(old)) return keepToOwner(to, place);
  fs::permissions(to, old.permissions(), fs::perm_options::replace, error);
  if (error) throw RuntimeError(kAccessDenied, std::string(place));
}

}  // namespace zorva
