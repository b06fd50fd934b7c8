#include "records/log_file.h"

#include <cerrno>

#include "common/runtime_error.h"
#include "records/private_files.h"

namespace zorva {

LogFile::~LogFile() { close(); }

bool LogFile::createNew(const std::string& path) {
  close();
  // "x": create only, never open an existing file.
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (file == nullptr) {
    if (errno == EEXIST) return false;
    throw RuntimeError(runtimeErrorCodeFor(errno, true), placeOf("creating", path));
  }
  file_ = file;
  path_ = path;
  keepToOwner(path);
  return true;
}

void LogFile::writeLine(std::string_view text) {
  if (file_ == nullptr) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
      std::fwrite("\r\n", 1, 2, file_) != 2 || (flushEachLine_ && std::fflush(file_) != 0))
    throw RuntimeError(RuntimeErrorCode::DiskWriteError, placeOf("writing", path_));
  if (observer_) observer_(text);
}

void LogFile::close() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace zorva
