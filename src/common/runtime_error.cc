#include "common/runtime_error.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zorva {

RuntimeError::RuntimeError(RuntimeErrorCode code, std::string place, std::string hint)
    : std::runtime_error("Runtime error " + std::to_string(static_cast<int>(code)) + " at " + place),
      code_(code),
      place_(std::move(place)),
      hint_(std::move(hint)) {}

std::string RuntimeError::line() const {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", this->number() % 1000);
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

RuntimeErrorCode runtimeErrorCodeFor(int errnoValue, bool writing) {
  switch (errnoValue) {
    case ENOENT: return RuntimeErrorCode::FileNotFound;
    case ENOTDIR: return RuntimeErrorCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR: return RuntimeErrorCode::AccessDenied;
    case ENOMEM: return RuntimeErrorCode::MemoryExhausted;
    default: return writing ? RuntimeErrorCode::DiskWriteError : RuntimeErrorCode::DiskReadError;
  }
}

}  // namespace zorva
