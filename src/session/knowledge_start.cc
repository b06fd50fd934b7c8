/*
 * Brings the data file into the knowledge base at start-up and decides whether the program can go
 * on. The command line gives the path and the sound switch; the file is located, measured and
 * read, and its bytes go to the parser, which reports bad records through a listener while it
 * works. The result is then checked for a read error, for its size and for being able to answer,
 * and the first check that fails is shown and gives false. The size warning and the listener's
 * messages only interrupt the load, they do not stop it.
 */
#include "session/knowledge_start.h"

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "common/outside.h"
#include "common/runtime_error.h"
#include "common/system_info.h"
#include "console/console.h"
#include "knowledge/data_file.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/knowledge_load.h"
#include "session/session_state.h"
#include "speech/notice.h"

namespace zorva {

namespace {

constexpr const char* kPlace = "loadKnowledgeBase";
constexpr std::string_view kTerminatePrompt = "Press any key to terminate...";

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
// The order must match the figures in warnAboutSize, which pairs label and number by index.
constexpr std::string_view kSizeLabels[] = {
    "Data file size on disk           : ",
    "Largest free memory block in heap: ",
    "Missing amount of memory         : ",
};

// Called only when fileSize is the larger, so the difference is above zero: 70000 bytes against a
// block of 65000 gives 5000 missing.
void warnAboutSize(Console& console, std::int64_t fileSize, std::int64_t largestBlock) {
  std::vector<std::string> lines(std::begin(kSizeWarning), std::end(kSizeWarning));
  const std::int64_t figures[] = {fileSize, largestBlock, fileSize - largestBlock};
  for (int i = 0; i < 3; ++i) lines.push_back(std::string(kSizeLabels[i]) + std::to_string(figures[i]));
  lines.push_back("");
  lines.push_back("Press any key to attempt to run QMX-Zorva...");
  showNotice(console, lines);
}

// The loader's messages for what the parse meets.
class ScreenListener final : public DataFileListener {
 public:
  // The console is held by reference and must outlive the listener, which loadKnowledgeBaseFrom
  // creates for a single load.
  explicit ScreenListener(Console& console) : console_(console) {}

  void invalidRecord(int lineNumber, const ShortText& text) override {
    console_.clearWindow();
    showNotice(console_, {"Error reading ZORVA.DAT, invalid record ID.",
                          "LINE: " + std::to_string(lineNumber) + ". RECORD: " + text.str()});
  }
  void replyBeforeFirstKey(int, const ShortText&) override {
    showNotice(console_, {"Data file error: reply found before first key.", "", "Press any key to resume..."});
  }
  // Nothing to show: the record is ignored; the author's check reports it.
  void groupTextBeforeFirstKey(int, char, const ShortText&) override {}

 private:
  Console& console_;
};

// The result is false in every case, so that the caller can show the message and return in one
// statement; refuse works the same way.
bool showReadError(Console& console, int code) {
  console.clearWindow();
  showNotice(console, {"I/O Error, code = " + std::to_string(code),
                       "If this problem persists notify us at: " ZORVA_SUPPORT_EMAIL,
                       std::string(kTerminatePrompt)});
  console.clearWindow();
  return false;
}

// Refuses a knowledge base that would fail the key search later.
bool refuse(Console& console, std::string_view why, std::string_view detail = {}) {
  std::vector<std::string> lines{std::string(why)};
  // Without a detail no line is added for it: the notice is then the reason, an empty line and the
  // prompt.
  if (!detail.empty()) lines.emplace_back(detail);
  lines.emplace_back("");
  lines.emplace_back(kTerminatePrompt);
  showNotice(console, lines);
  return false;
}

}  // namespace

bool loadKnowledgeBaseFrom(const DataFileBytes& file, KnowledgeBase& kb, Console& console) {
  ScreenListener listener(console);
  KnowledgeLoad load;
  try {
    // The listener's notices appear during this call, so they have been answered before one of the
    // checks below can show its own.
    load = loadKnowledge(file, kb, listener);
  } catch (const std::bad_alloc&) {
    throw RuntimeError(RuntimeErrorCode::MemoryExhausted, kPlace);
  }
  // Tested first, because a file cut short by a read error may also lack keys or replies, and the
  // I/O message then names the cause.
  if (load.readError != 0) return showReadError(console, load.readError);
  if (load.tooLarge)
    return refuse(console, "Data file error: ZORVA.DAT has more groups or replies than Zorva can hold.");
  switch (load.fault) {
    case AnswerFault::NoKeys: return refuse(console, "Data file error: no key found in ZORVA.DAT.");
    case AnswerFault::LastKeyWithoutReplies:
      // This fault implies that there is a last key, so keyList is not empty and back() is valid.
      return refuse(console, "Data file error: the last key has no replies.",
                    "KEY:" + kb.keyList.back().text.str());
    case AnswerFault::None: break;
  }
  return true;
}

bool loadKnowledgeBase(const std::vector<std::string>& args, KnowledgeBase& kb, SessionState& state,
                       Outside& outside) {
  Console& console = outside.console;
  // Starting from an empty knowledge base keeps entries of an earlier load from remaining in it.
  kb = KnowledgeBase();
  console.writeText("Performing quick integrity check...");
  console.newLine();
  console.setTextColor(kLightGrey);

  const CommandLine commandLine = readCommandLine(args);
  // The switch says "no sound" while the state holds "sound enabled", so the value is turned
  // round.
  state.soundEnabled = !commandLine.noSound;
  const std::string path = dataFilePathFor(commandLine.directory);
  // Stored before the search, so the state has the path even when locateDataFile throws. Measuring
  // and reading use the path that was found.
  state.dataFilePath = path;

  const std::string found = locateDataFile(path, state.currentDirectory, kPlace);
  const std::int64_t size = dataFileSize(found, kPlace);
  const std::int64_t largestBlock = outside.system.largestFreeBlock();
  // A file exactly as large as the block gives no warning. After the warning the load is tried all
  // the same.
  if (size > largestBlock) warnAboutSize(console, size, largestBlock);

  try {
    // readDataFile runs before loadKnowledgeBaseFrom is entered, so the handler in there cannot
    // catch its std::bad_alloc; the one here turns it into the same RuntimeError.
    return loadKnowledgeBaseFrom(readDataFile(found, kPlace), kb, console);
  } catch (const std::bad_alloc&) {
    throw RuntimeError(RuntimeErrorCode::MemoryExhausted, kPlace);
  }
}

}  // namespace zorva
