/*
 * Words a failure for the user: its line, the system's reason and the advice. placeOf and
 * runtimeErrorCodeFor supply the place and code that a RuntimeError can be built from, and its
 * methods derive their texts from these, the hint and the errno.
 */
#include "common/runtime_error.h"

#include <cerrno>
#include <cstring>

#include "common/digits.h"
#include "common/file_paths.h"

namespace zorva {

// The base class is built first, so the message copies place before it is moved into place_.
RuntimeError::RuntimeError(RuntimeErrorCode code, std::string place, std::string hint, int systemError)
    : std::runtime_error("Runtime error " + std::to_string(static_cast<int>(code)) + " at " + place),
      code_(code),
      place_(std::move(place)),
      hint_(std::move(hint)),
      systemError_(systemError) {}

// A stored errno wins over the code. Without one, only codes that stand for a single errno get
// words; access and disk errors give an empty string.
std::string RuntimeError::reason() const {
  int error = systemError_;
  if (error == 0) {
    switch (code_) {
      case RuntimeErrorCode::FileNotFound:
      case RuntimeErrorCode::PathNotFound: error = ENOENT; break;
      case RuntimeErrorCode::MemoryExhausted: error = ENOMEM; break;
      default: return {};
    }
  }
  return std::strerror(error);
}

// Reads the operation back from the text of the place, so these two words must stay in step with
// what callers pass to placeOf.
bool RuntimeError::writing() const { return place_.starts_with("creating ") || place_.starts_with("writing "); }

std::string RuntimeError::advice() const {
  if (!hint_.empty()) return hint_;
  switch (code_) {
    case RuntimeErrorCode::FileNotFound: return "Check that the file is there, then start QMX-Zorva again.";
    case RuntimeErrorCode::PathNotFound: return "Check that the folder is there, then start QMX-Zorva again.";
    case RuntimeErrorCode::AccessDenied:
      return writing()
                 ? "Start QMX-Zorva in a folder you may write in, or give yourself the right to write in this one."
                 : "Give yourself the right to read it (ls -l shows who may), then start QMX-Zorva again.";
    case RuntimeErrorCode::DiskReadError: return "Check the disk, or put a fresh copy of the file in its place.";
    case RuntimeErrorCode::DiskWriteError:
      // EFBIG is a limit on the file's size, which freeing disk space would not lift.
      return systemError_ == EFBIG ? "Raise the file-size limit (ulimit -f), then start QMX-Zorva again."
                                   : "Make room on the disk, then start QMX-Zorva again.";
    case RuntimeErrorCode::MemoryExhausted: return "Close other programs to free memory, then start QMX-Zorva again.";
  }
  return {};
}

std::string RuntimeError::line() const {
  // Padded to three digits: 2 becomes "002", 203 stays as it is.
  return "Runtime error " + zeroPadded(this->number() % 1000, 3) + " at " + place_ + ".";
}

std::string placeOf(std::string_view operation, const std::string& path) {
  const std::string full = normalPath(path);
  std::string place = operation.empty() ? "" : std::string(operation) + " ";
  place += nameOf(full);
  const std::string folder = folderOf(full);
  if (!folder.empty()) place += " in " + folder;
  return place;
}

// A name already taken or a folder in a file's place counts as access denied. Errors not listed
// are split by direction: ENOSPC while writing gives 101, EIO while reading gives 100.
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
