#include "records/log_file.h"

#include <cerrno>

#include "common/runtime_error.h"

namespace zorva {

LogFile::~LogFile() { close(); }

bool LogFile::createNew(const std::string& path) {
  close();
  // "x": create only, never open an existing file.
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (file == nullptr) {
    if (errno == EEXIST) return false;
    throw RuntimeError(runtimeErrorCodeFor(errno, true), "startConversationLog");
  }
  file_ = file;
  path_ = path;
  return true;
}

void LogFile::writeLine(std::string_view text) {
  if (file_ == nullptr) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
      std::fwrite("\r\n", 1, 2, file_) != 2 || (flushEachLine_ && std::fflush(file_) != 0))
    throw RuntimeError(RuntimeErrorCode::DiskWriteError, "writeLogLine");
  if (observer_) observer_(text);
}

void LogFile::close() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace zorva
