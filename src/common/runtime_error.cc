#include "common/runtime_error.h"

#include <cerrno>
#include <cstdio>

namespace zorva {

RuntimeError::RuntimeError(int code, std::string place)
    : std::runtime_error("Runtime error " + std::to_string(code) + " at " + place),
      code_(code),
      place_(std::move(place)) {}

std::string RuntimeError::line() const {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", code_ % 1000);
  return std::string("Runtime error ") + number + " at " + place_ + ".";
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
