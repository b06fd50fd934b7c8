#include "records/log_file.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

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
  // Room for any line: each one reaches the file in a single write.
  std::setvbuf(file, nullptr, _IOFBF, kLineBufferSize);
  file_ = file;
  path_ = path;
  size_ = 0;
  return true;
}

void LogFile::writeLine(std::string_view text) {
  if (file_ == nullptr) return;
  std::string line(text);
  line += "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || (flushEachLine_ && std::fflush(file_) != 0)) {
    // A full disk (or the file-size limit) took part of the line: a flushed
    // log is cut back to its last whole line, and the program ends.
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ignored;
    if (flushEachLine_) std::filesystem::resize_file(path_, size_, ignored);
    throw RuntimeError(RuntimeErrorCode::DiskWriteError, "writeLogLine");
  }
  size_ += line.size();
  if (observer_) observer_(text);
}

void LogFile::close() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace zorva
