#include "records/log_file.h"

#include <cerrno>
#include <string>

#include "common/files.h"
#include "common/runtime_error.h"

namespace zorva {

LogFile::LogFile() = default;
LogFile::~LogFile() { close(); }

bool LogFile::createNew(Files& files, const std::string& path) {
  close();
  int error = 0;
  std::unique_ptr<AppendFile> file = files.createNew(path, kPrivateFileMode, error);
  if (!file) {
    if (error == EEXIST) return false;
    throw RuntimeError(runtimeErrorCodeFor(error, true), placeOf("creating", path), {}, error);
  }
  file_ = std::move(file);
  path_ = path;
  return true;
}

void LogFile::writeLine(std::string_view text) {
  if (file_ == nullptr) return;
  std::string line(text);
  line += "\r\n";
  if (const int error = file_->append(line); error != 0) {
    // A full disk or the file-size limit: the append took nothing of the
    // line, so the log ends on its last whole line, and the program ends.
    file_.reset();
    throw RuntimeError(RuntimeErrorCode::DiskWriteError, placeOf("writing", path_), {}, error);
  }
  if (observer_) observer_(text);
}

void LogFile::close() { file_.reset(); }

}  // namespace zorva
