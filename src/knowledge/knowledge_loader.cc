#include "knowledge/knowledge_loader.h"

#include <cstdint>
#include <new>
#include <string_view>

#include "common/command_line.h"
#include "common/outside.h"
#include "common/runtime_error.h"
#include "common/system_info.h"
#include "console/console.h"
#include "console/key_wait.h"
#include "knowledge/data_file.h"
#include "knowledge/data_file_parser.h"
#include "knowledge/knowledge_base.h"
#include "session/session_state.h"

namespace zorva {

namespace {

constexpr const char* kMissingDataHint =
    "Name the folder that holds ZORVA.DAT on the command line: qmxzorva FOLDER (qmxzorva -h tells more).";

void writeLine(Console& console, std::string_view text) {
  console.writeText(text);
  console.newLine();
}

// The warning for a data file larger than the largest free memory block;
// the three figures follow the last three labels.
constexpr std::string_view kSizeWarning[] = {
    "The QMX-Zorva data file: ZORVA.DAT occupies more memory than the maximum",
    "memory block size available in the computer's current heap memory.",
    "You may encounter memory problems or the program may crash.",
    "",
    "If you are unable to overcome this problem try the following:",
    "",
    " 1. Remove TSRs from memory.",
    " 2. Modify CONFIG.SYS file to remove unnecessary drivers.",
    " 3. Modify CONFIG.SYS file to values SET FILES = 20, SET BUFFERS = 20",
    " 4. Delete parts of the QMX-Zorva data file ZORVA.DAT.",
    "",
};
constexpr std::string_view kSizeLabels[] = {
    "Data file size on disk           : ",
    "Largest free memory block in heap: ",
    "Missing amount of memory         : ",
};

void warnAboutSize(Console& console, std::int64_t fileSize, std::int64_t largestBlock) {
  for (std::string_view line : kSizeWarning) writeLine(console, line);
  const std::int64_t figures[] = {fileSize, largestBlock, fileSize - largestBlock};
  for (int i = 0; i < 3; ++i) writeLine(console, std::string(kSizeLabels[i]) + std::to_string(figures[i]));
  writeLine(console, "");
  writeLine(console, "Press any key to attempt to run QMX-Zorva...");
  takeKey(console);
}

// The loader's messages for what the parse meets.
class ScreenListener final : public DataFileListener {
 public:
  explicit ScreenListener(Console& console) : console_(console) {}

  void invalidRecord(int lineNumber, const ShortText& text) override {
    console_.clearWindow();
    writeLine(console_, "Error reading ZORVA.DAT, invalid record ID.");
    writeLine(console_, "LINE: " + std::to_string(lineNumber) + ". RECORD: " + text.str());
    takeKey(console_);
  }
  void replyBeforeFirstKey(int, const ShortText&) override {
    writeLine(console_, "Data file error: reply found before first key.");
    writeLine(console_, "");
    writeLine(console_, "Press any key to resume...");
    takeKey(console_);
  }
  // Nothing to show: the record is ignored; the author's check reports it.
  void groupTextBeforeFirstKey(int, char, const ShortText&) override {}

 private:
  Console& console_;
};

bool endAfterKey(Console& console) {
  takeKey(console);
  return false;
}

bool showReadError(Console& console, int code) {
  console.clearWindow();
  writeLine(console, "I/O Error, code = " + std::to_string(code));
  writeLine(console, "If this problem persists notify us at: " ZORVA_SUPPORT_EMAIL);
  writeLine(console, "Press any key to terminate...");
  endAfterKey(console);
  console.clearWindow();
  return false;
}

// Refuses a knowledge base that would fail the key search later.
bool refuse(Console& console, std::string_view why, std::string_view detail = {}) {
  writeLine(console, why);
  if (!detail.empty()) writeLine(console, detail);
  writeLine(console, "");
  writeLine(console, "Press any key to terminate...");
  return endAfterKey(console);
}

// The data file for the command line's directory: with none named and no
// data file in the current directory, the installed folder's, when there is
// one. A data file not found comes with a hint on how to name its folder.
std::string findDataFile(const CommandLine& commandLine, const std::string& path, const SessionState& state,
                         const SystemInfo& system) {
  try {
    return locateDataFile(path, state.currentDirectory);
  } catch (const RuntimeError& missing) {
    const std::string installed = system.installedDataFolder();
    if (commandLine.directory.empty() && !installed.empty() && missing.code() == kFileNotFound) {
      try {
        return locateDataFile(dataFilePathFor(installed), "");
      } catch (const RuntimeError&) {
        // Not there either: the current directory, looked in first, is named.
      }
    }
    if (missing.code() != kFileNotFound && missing.code() != kPathNotFound) throw;
    throw RuntimeError(missing.code(), missing.place(), kMissingDataHint);
  }
}

}  // namespace

bool loadKnowledgeBaseFrom(const DataFileBytes& file, KnowledgeBase& kb, Console& console) {
  std::string_view bytes = file.bytes;
  // A Ctrl-Z read before the failure ends the file first.
  const bool readFailed = file.readError != 0 && bytes.find('\x1a') == std::string_view::npos;
  if (readFailed) {
    // The line the failed read was in is never loaded.
    const std::size_t lastEnd = bytes.find_last_of("\r\n");
    bytes = bytes.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
  }
  ScreenListener listener(console);
  DataFileSummary summary;
  try {
    summary = parseDataFile(bytes, kb, listener);
  } catch (const std::bad_alloc&) {
    throw RuntimeError(kMemoryExhausted, "loading ZORVA.DAT");
  }
  if (readFailed) return showReadError(console, file.readError);
  if (summary.tooLarge)
    return refuse(console, "Data file error: ZORVA.DAT has more groups or replies than Zorva can hold.");
  switch (answerFaultOf(kb)) {
    case AnswerFault::NoKeys: return refuse(console, "Data file error: no key found in ZORVA.DAT.");
    case AnswerFault::LastKeyWithoutReplies:
      return refuse(console, "Data file error: the last key has no replies.",
                    "KEY:" + kb.keyList.back().text.str());
    case AnswerFault::None: break;
  }
  return true;
}

bool loadKnowledgeBase(const std::vector<std::string>& args, KnowledgeBase& kb, SessionState& state,
                       Outside& outside) {
  Console& console = outside.console;
  kb = KnowledgeBase();
  writeLine(console, "Performing quick integrity check...");
  console.setTextColor(kLightGrey);

  const CommandLine commandLine = readCommandLine(args);
  state.soundEnabled = !commandLine.noSound;
  const std::string path = dataFilePathFor(commandLine.directory);
  state.dataFilePath = path;

  const std::string found = findDataFile(commandLine, path, state, outside.system);
  const std::int64_t size = dataFileSize(found);
  const std::int64_t largestBlock = outside.system.largestFreeBlock();
  if (size > largestBlock) warnAboutSize(console, size, largestBlock);

  try {
    return loadKnowledgeBaseFrom(readDataFile(found), kb, console);
  } catch (const std::bad_alloc&) {
    throw RuntimeError(kMemoryExhausted, placeOf("loading", found));
  }
}

}  // namespace zorva
