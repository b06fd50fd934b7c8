#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/short_text.h"

namespace zorva {

class AppendFile;
class Files;

// The open conversation log. Every line is written with CR LF in one write
// and handed to the system at once, so a crash or a kill loses nothing
// already said. Failures throw RuntimeError (101 for a failed write, after
// which the log is closed and ends on its last whole line).
class LogFile {
 public:
  LogFile();
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Creates path as a new file, private to its owner; fails (and returns
  // false) when the name is taken, even by a link, so that no log is ever
  // replaced nor written through a link. Other failures throw.
  [[nodiscard]] bool createNew(Files& files, const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  // Appends text and CR LF; nothing when no log is open.
  void writeLine(std::string_view text);
  void close();
  // Called with every line written (without its CR LF), after it is written.
  void setObserver(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }

 private:
  std::function<void(std::string_view)> observer_;
  std::unique_ptr<AppendFile> file_;
  std::string path_;
};

// The conversation's log with its number, its name and the labels its lines
// are written under (set by labelLog).
struct ConversationLog {
  LogFile file;
  int number = 0;
  ShortText name{255};
  std::string zorvaLabel = "Zorva: ";
  std::string patientLabel = "     : ";
};

}  // namespace zorva
