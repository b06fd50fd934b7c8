#include "records/history_index.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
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
constexpr std::string_view kTemporaryIndexName = "ZORVHST.TMP";
constexpr std::size_t kIndexLineLimit = 255;
[[noreturn]] void fail(int errnoValue, bool writing) {
  throw RuntimeError(runtimeErrorCodeFor(errnoValue, writing), std::string(kPlace));
}

fs::path indexPath(const fs::path& folder) { return folder / kIndexFileName; }
fs::path logPath(const fs::path& folder, std::string_view logName) {
  return folder / (std::string(logName) + ".LOG");
}

// Writes the index afresh: a temporary file in the same folder, renamed over
// the old one, so that a kill at any moment leaves either index whole.
void rewriteIndex(const fs::path& folder, std::string_view firstLine) {
  const fs::path temporary = folder / kTemporaryIndexName;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) fail(errno, true);
  const std::string text = std::string(firstLine) + "\r\n" + std::string(kIndexComment) + "\r\n";
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) throw RuntimeError(RuntimeErrorCode::DiskWriteError, std::string(kPlace));
  std::error_code error;
  fs::rename(temporary, indexPath(folder), error);
  if (error) fail(error.value(), true);
}

// The folder and an index reading "none" are made on first use.
void prepareHistory(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    fs::create_directory(folder, error);
    if (error) fail(error.value(), true);
  }
  if (!fs::exists(indexPath(folder), error)) rewriteIndex(folder, kFreshIndexLine);
}

// Line 1 of the index without its line end, at most 255 characters; a
// Ctrl-Z ends the text as it ends a text file.
std::string readIndexLine(const fs::path& folder) {
  std::FILE* file = std::fopen(indexPath(folder).c_str(), "rb");
  if (file == nullptr) fail(errno, false);
  std::string line;
  for (int c = std::fgetc(file); c != EOF && c != '\r' && c != '\n' && c != 26; c = std::fgetc(file))
    if (line.size() < kIndexLineLimit) line.push_back(static_cast<char>(c));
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
  const std::optional<IndexEntry> entry = interpretIndexLine(readIndexLine(folder));
  if (!entry) return LogStart::DamagedIndex;

  int number = entry->logNumber;
  std::string name = entry->logName;
  DateTime date;
  for (;;) {
    std::error_code error;
    while (fs::exists(logPath(folder, name), error)) {
      if (number >= kLastLogNumber) return LogStart::HistoryFull;
      name = paddedLogName(++number);
    }
    // After the last number the index keeps naming it: taken, so the next
    // start finds the history full instead of wrapping onto old logs.
    rewriteIndex(folder, paddedLogName(std::min(number + 1, kLastLogNumber)));
    date = outside.clock.now();
    if (log.file.createNew(logPath(folder, name).string())) break;
    // Taken between the look and the creation: go on from the next number.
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
