#include "records/history_index.h"

#include <algorithm>
#include <cerrno>

#include "common/clock.h"
#include "common/digits.h"
#include "common/file_paths.h"
#include "common/files.h"
#include "common/outside.h"
#include "common/runtime_error.h"
#include "records/log_file.h"
#include "records/log_lines.h"

namespace zorva {

namespace {

constexpr std::string_view kFreshIndexLine = "none";
constexpr std::string_view kLogPrefix = "LOG";
constexpr std::size_t kNumberDigits = 5;
constexpr std::size_t kIndexLineLimit = 255;

// A failed file operation, named with the file or folder it failed on.
[[noreturn]] void fail(int errnoValue, bool writing, const std::string& path) {
  throw RuntimeError(runtimeErrorCodeFor(errnoValue, writing), placeOf(writing ? "writing" : "reading", path), {},
                     errnoValue);
}

std::string indexPath(const std::string& folder) { return joinPath(folder, kIndexFileName); }
std::string logPath(const std::string& folder, std::string_view logName) {
  return joinPath(folder, std::string(logName) + ".LOG");
}

// Anything at the path, a link (even one that leads nowhere) included.
bool taken(Files& files, const std::string& path) {
  return files.status(path, Links::DontFollow).kind != FileKind::Missing;
}

// Writes the index afresh through a temporary file renamed over the old
// one, so that a kill at any moment leaves either index whole.
void rewriteIndex(Files& files, const std::string& folder, std::string_view firstLine) {
  const std::string text = std::string(firstLine) + "\r\n" + std::string(kIndexComment) + "\r\n";
  std::string failed;
  if (const int error = replaceFile(files, indexPath(folder), text, kPrivateFileMode, failed))
    fail(error, true, failed);
}

// The folder and an index reading "none" are made on first use, both
// private from their creation.
void prepareHistory(Files& files, const std::string& folder) {
  if (files.status(folder, Links::Follow).kind == FileKind::Missing) {
    const int error = files.makeFolder(folder, kPrivateFolderMode);
    if (error != 0 && error != EEXIST) fail(error, true, folder);
  }
  if (!taken(files, indexPath(folder))) rewriteIndex(files, folder, kFreshIndexLine);
}

// Line 1 of the index without its line end, at most 255 characters; a
// Ctrl-Z ends the text as it ends a text file. No more is read, so an
// endless file cannot hold the program. Nothing when the index is not a
// plain file (a link to a device, a pipe that would wait for a writer).
std::optional<std::string> readIndexLine(Files& files, const std::string& folder) {
  const std::string path = indexPath(folder);
  const FileKind kind = files.status(path, Links::Follow).kind;
  if (kind != FileKind::Missing && kind != FileKind::Plain) return std::nullopt;
  FileRead read = files.read(path, kIndexLineLimit);
  if (read.openError != 0) fail(read.openError, false, path);
  if (read.readError != 0) fail(EIO, false, path);
  std::string& line = read.bytes;
  line.resize(std::min(line.size(), line.find_first_of(std::string_view("\r\n\x1a", 3))));
  return line;
}

// The number text: one to five digits, nothing else.
std::optional<int> readNumber(std::string_view text) {
  if (text.empty() || text.size() > kNumberDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<IndexEntry> interpretIndexLine(std::string_view line) {
  if (line == kFreshIndexLine) return IndexEntry{1, paddedLogName(1)};
  if (!line.starts_with(kLogPrefix)) return std::nullopt;
  const std::string_view numberText = line.substr(kLogPrefix.size(), kNumberDigits);
  const std::optional<int> number = readNumber(numberText);
  if (!number || *number <= 0) return std::nullopt;
  return IndexEntry{*number, std::string(kLogPrefix) + std::string(numberText)};
}

std::string paddedLogName(int logNumber) {
  return "LOG" + zeroPadded(logNumber, 5);
}

std::string historyFolder(const std::string& currentDirectory) {
  return joinPath(currentDirectory, kHistoryFolderName);
}

LogStart startConversationLog(ConversationLog& log, const std::string& currentDirectory, Outside& outside) {
  Files& files = outside.files;
  const std::string folder = historyFolder(currentDirectory);
  prepareHistory(files, folder);
  const std::optional<std::string> line = readIndexLine(files, folder);
  const std::optional<IndexEntry> entry = line ? interpretIndexLine(*line) : std::nullopt;
  if (!entry) return LogStart::DamagedIndex;

  // Every number is tried once at most: a name taken (a file, a folder, a
  // link even when it leads nowhere) or lost to another run between the look
  // and the creation moves on to the next.
  int number = entry->logNumber;
  std::string name = entry->logName;
  DateTime date;
  for (;; name = paddedLogName(++number)) {
    if (!taken(files, logPath(folder, name))) {
      // After the last number the index keeps naming it: taken, so the next
      // start finds the history full instead of wrapping onto old logs.
      rewriteIndex(files, folder, paddedLogName(std::min(number + 1, kLastLogNumber)));
      date = outside.clock.now();
      if (log.file.createNew(files, logPath(folder, name))) break;
    }
    if (number >= kLastLogNumber) return LogStart::HistoryFull;
  }

  log.number = number;
  log.name = name;
  log.file.writeLine(logTitleLine(number));
  log.file.writeLine(logStartTimeLine(date, outside.clock.now()));
  return LogStart::Opened;
}

void endConversationLog(ConversationLog& log, Outside& outside) {
  log.file.writeLine("");
  log.file.writeLine(logEndingLine(outside.clock.now()));
  log.file.close();
}

}  // namespace zorva
