#include "records/history_index.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "common/clock.h"
#include "common/outside.h"
#include "common/runtime_error.h"
#include "records/log_file.h"
#include "records/log_lines.h"

namespace zorva {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPlace = "startConversationLog";
constexpr std::string_view kFreshIndexLine = "none";
constexpr std::string_view kTemporaryIndexPrefix = "ZORVHST.";
constexpr std::string_view kTemporaryIndexSuffix = ".TMP";
constexpr int kTemporaryIndexTries = 16;
constexpr std::size_t kIndexLineLimit = 255;
[[noreturn]] void fail(int errnoValue, bool writing) {
  throw RuntimeError(runtimeErrorCodeFor(errnoValue, writing), std::string(kPlace));
}

fs::path indexPath(const fs::path& folder) { return folder / kIndexFileName; }
fs::path logPath(const fs::path& folder, std::string_view logName) {
  return folder / (std::string(logName) + ".LOG");
}

// Anything at the path, a link (even one that leads nowhere) included.
bool taken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// A temporary index of a name no other run uses, created new: never an
// existing file, nor one a link points at.
std::FILE* createTemporaryIndex(const fs::path& folder, fs::path& temporary) {
  std::random_device entropy;
  for (int attempt = 0; attempt < kTemporaryIndexTries; ++attempt) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "%08X", static_cast<unsigned>(entropy()));
    temporary = folder / (std::string(kTemporaryIndexPrefix) + tag + std::string(kTemporaryIndexSuffix));
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) fail(errno, true);
  }
  fail(EEXIST, true);
}

// Writes the index afresh: a temporary file in the same folder, renamed over
// the old one, so that a kill at any moment leaves either index whole. A
// temporary index that could not be written whole is removed.
void rewriteIndex(const fs::path& folder, std::string_view firstLine) {
  fs::path temporary;
  std::FILE* file = createTemporaryIndex(folder, temporary);
  const std::string text = std::string(firstLine) + "\r\n" + std::string(kIndexComment) + "\r\n";
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  std::error_code error;
  if (std::fclose(file) != 0 || !written) {
    fs::remove(temporary, error);
    throw RuntimeError(RuntimeErrorCode::DiskWriteError, std::string(kPlace));
  }
  fs::rename(temporary, indexPath(folder), error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    fail(error.value(), true);
  }
}

// The folder and an index reading "none" are made on first use.
void prepareHistory(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    fs::create_directory(folder, error);
    if (error) fail(error.value(), true);
  }
  if (!taken(indexPath(folder))) rewriteIndex(folder, kFreshIndexLine);
}

// Line 1 of the index without its line end, at most 255 characters; a
// Ctrl-Z ends the text as it ends a text file. No more is read, so an
// endless file cannot hold the program. Nothing when the index is not a
// plain file (a link to a device, a pipe that would wait for a writer).
std::optional<std::string> readIndexLine(const fs::path& folder) {
  std::error_code error;
  const fs::file_status status = fs::status(indexPath(folder), error);
  if (fs::exists(status) && !fs::is_regular_file(status)) return std::nullopt;
  std::FILE* file = std::fopen(indexPath(folder).c_str(), "rb");
  if (file == nullptr) fail(errno, false);
  std::string line;
  for (int c = std::fgetc(file); c != EOF && c != '\r' && c != '\n' && c != 26; c = std::fgetc(file)) {
    line.push_back(static_cast<char>(c));
    if (line.size() == kIndexLineLimit) break;
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw RuntimeError(RuntimeErrorCode::DiskReadError, std::string(kPlace));
  return line;
}

// The number text reads as a whole decimal number: leading spaces, an
// optional sign, then digits only.
std::optional<int> readWholeNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');  // at most five digits: no overflow
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<IndexEntry> interpretIndexLine(std::string_view line) {
  if (line == kFreshIndexLine) return IndexEntry{1, paddedLogName(1)};
  const std::string_view numberText = line.size() > 3 ? line.substr(3, 5) : std::string_view();
  const std::optional<int> number = readWholeNumber(numberText);
  if (!number || *number <= 0) return std::nullopt;
  return IndexEntry{*number, "LOG" + std::string(numberText)};
}

std::string paddedLogName(int logNumber) {
  char name[16];
  std::snprintf(name, sizeof name, "LOG%05d", logNumber);
  return name;
}

std::string historyFolder(const std::string& currentDirectory) {
  return (fs::path(currentDirectory) / kHistoryFolderName).string();
}

LogStart startConversationLog(ConversationLog& log, const std::string& currentDirectory, Outside& outside) {
  const fs::path folder = historyFolder(currentDirectory);
  prepareHistory(folder);
  const std::optional<std::string> line = readIndexLine(folder);
  const std::optional<IndexEntry> entry = line ? interpretIndexLine(*line) : std::nullopt;
  if (!entry) return LogStart::DamagedIndex;

  // Every number is tried once at most: a name taken (a file, a folder, a
  // link even when it leads nowhere) or lost to another run between the look
  // and the creation moves on to the next.
  int number = entry->logNumber;
  std::string name = entry->logName;
  DateTime date;
  for (;; name = paddedLogName(++number)) {
    if (!taken(logPath(folder, name))) {
      // After the last number the index keeps naming it: taken, so the next
      // start finds the history full instead of wrapping onto old logs.
      rewriteIndex(folder, paddedLogName(std::min(number + 1, kLastLogNumber)));
      date = outside.clock.now();
      if (log.file.createNew(logPath(folder, name).string())) break;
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
