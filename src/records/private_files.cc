/*
 * Sets permissions through std::filesystem and reports a failure as RuntimeError naming the path.
 */
#include "records/private_files.h"

#include <string>
#include <system_error>

#include "common/runtime_error.h"

namespace zorva {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path) {
  throw RuntimeError(RuntimeErrorCode::AccessDenied, placeOf("creating", path.string()));
}

}  // namespace

void keepToOwner(const fs::path& path) {
  std::error_code error;
  // With remove, only these bits are cleared; the owner's bits stay as they are.
  fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  if (error) fail(path);
}

void keepModeOf(const fs::path& from, const fs::path& to) {
  std::error_code error;
  const fs::file_status old = fs::status(from, error);
  // A from that is missing or whose status cannot be read gives no mode to copy, so to gets the
  // owner-only treatment.
  if (error || !fs::exists(old)) return keepToOwner(to);
  fs::permissions(to, old.permissions(), fs::perm_options::replace, error);
  if (error) fail(to);
}

}  // namespace zorva
