#include "common/runtime_error.h"

#include <cerrno>
#include <cstdio>

#include "common/file_paths.h"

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
  const std::string full = normalPath(path);
  std::string place = operation.empty() ? "" : std::string(operation) + " ";
  place += nameOf(full);
  const std::string folder = folderOf(full);
  if (!folder.empty()) place += " in " + folder;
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
