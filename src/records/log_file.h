#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "common/short_text.h"

namespace zorva {

// The open conversation log. Every line is written with CR LF in one write
// and flushed at once, so a crash or a kill loses nothing already said
// (unless flushing is turned off, for logs nobody keeps). Failures throw
// RuntimeError (101 for a failed write, after which the log is closed and a
// flushed log ends on its last whole line).
class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Creates path as a new file; fails (and returns false) when a file of that
  // name exists already, so that no log is ever replaced. Other failures throw.
  [[nodiscard]] bool createNew(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  // Appends text and CR LF; nothing when no log is open.
  void writeLine(std::string_view text);
  void close();
  // Called with every line written (without its CR LF), after it is written.
  void setObserver(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }
  // Whether each line is flushed as it is written (at first it is).
  void setFlushEachLine(bool flush) { flushEachLine_ = flush; }

 private:
  static constexpr std::size_t kLineBufferSize = 4096;  // a line holds at most some 520 bytes

  std::function<void(std::string_view)> observer_;
  std::FILE* file_ = nullptr;
  std::string path_;
  std::uintmax_t size_ = 0;  // bytes of whole lines written
  bool flushEachLine_ = true;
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
