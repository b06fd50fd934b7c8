/*
 * Gives failures a number and a place, as an exception with a printable line, and turns errno
 * values into those numbers.
 */
#include "common/runtime_error.h"

#include <cerrno>
#include <cstdio>

namespace zorva {

// The base class is built first, so place is read for its message before being moved into place_.
RuntimeError::RuntimeError(RuntimeErrorCode code, std::string place)
    : std::runtime_error("Runtime error " + std::to_string(static_cast<int>(code)) + " at " + place),
      code_(code),
      place_(std::move(place)) {}

std::string RuntimeError::line() const {
  char number[8];
  // Pads to three digits, so 2 prints as "002"; the remainder keeps the number within the buffer.
  std::snprintf(number, sizeof number, "%03d", this->number() % 1000);
  return std::string("Runtime error ") + number + " at " + place_ + ".";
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
    // Other errors are told apart only by the direction of the transfer.
    default: return writing ? RuntimeErrorCode::DiskWriteError : RuntimeErrorCode::DiskReadError;
  }
}

}  // namespace zorva
