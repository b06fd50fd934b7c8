#include "common/runtime_error.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zorva {

RuntimeError::RuntimeError(int code, std::string place, std::string hint)
    : std::runtime_error("Runtime error " + std::to_string(code) + " at " + place),
      code_(code),
      place_(std::move(place)),
      hint_(std::move(hint)) {}

std::string RuntimeError::line() const {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", code_ % 1000);
  return std::string("Runtime error ") + number + " at " + place_ + ".";
}

std::string placeOf(std::string_view operation, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path full = fs::path(path).lexically_normal();
  if (full.is_relative()) {
    const fs::path absolute = fs::absolute(full, error);
    if (!error) full = absolute.lexically_normal();
  }
  if (!full.has_filename()) full = full.parent_path();  // a folder given with its separator
  std::string place = operation.empty() ? "" : std::string(operation) + " ";
  place += full.filename().string();
  const fs::path folder = full.parent_path();
  if (!folder.empty()) place += " in " + folder.string();
  return place;
}

int runtimeErrorCodeFor(int errnoValue, bool writing) {
  switch (errnoValue) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR: return kAccessDenied;
    case ENOMEM: return kMemoryExhausted;
    default: return writing ? kDiskWriteError : kDiskReadError;
  }
}

}  // namespace zorva
