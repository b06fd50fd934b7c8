/*
 * Loads the knowledge base at the start and shows on the screen what goes wrong. loadKnowledgeBase
 * reads the command line, finds the data file, warns when it is larger than the largest free
 * block, and passes the bytes to loadKnowledgeBaseFrom, which has them parsed and judges the
 * result. Faults in the data are shown as notices and give false, while a file that is not found
 * or memory that runs out ends in a RuntimeError. During the parse, ScreenListener shows single
 * bad records; its methods return nothing, so they have no say in the result.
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

constexpr std::string_view kTerminatePrompt = "Press any key to terminate...";
constexpr const char* kMissingDataHint =
    "Name the folder that holds ZORVA.DAT on the command line: qmxzorva FOLDER (qmxzorva -h tells more).";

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
// Must keep the order of figures in warnAboutSize, which pairs the two by index.
constexpr std::string_view kSizeLabels[] = {
    "Data file size on disk           : ",
    "Largest free memory block in heap: ",
    "Missing amount of memory         : ",
};

// Called only when fileSize is the larger, so the missing amount is above zero: 300000 against
// 200000 shows 100000.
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
  // Borrowed, not owned: the console must outlive the listener, which lasts for one call of
  // loadKnowledgeBaseFrom.
  Console& console_;
};

// The result is false in every case, so the caller can show the notice and fail in one statement.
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
  if (!detail.empty()) lines.emplace_back(detail);
  lines.emplace_back("");
  lines.emplace_back(kTerminatePrompt);
  showNotice(console, lines);
  return false;
}

// The data file for the command line's directory: with none named and no
// data file in the current directory, the installed folder's, when there is
// one. A data file not found comes with a hint on how to name its folder.
std::string findDataFile(const CommandLine& commandLine, const std::string& path, const SessionState& state,
                         Outside& outside) {
  const std::string& here = state.currentDirectory;
  try {
    return locateDataFile(outside.files, path, here, here);
  } catch (const RuntimeError& missing) {
    const std::string installed = outside.system.installedDataFolder();
    // The installed folder is tried only when no directory was named and the error is
    // FileNotFound; a PathNotFound goes straight on to the hint.
    if (commandLine.directory.empty() && !installed.empty() && missing.code() == RuntimeErrorCode::FileNotFound) {
      try {
        return locateDataFile(outside.files, dataFilePathFor(installed), "", here);
      } catch (const RuntimeError&) {
        // Not there either: the current directory, looked in first, is named.
      }
    }
    // The inner handler has finished by now, so this throw passes on the first error, missing,
    // unchanged. Only the two not-found codes are built anew, with the same code and place, to
    // carry the hint.
    if (missing.code() != RuntimeErrorCode::FileNotFound && missing.code() != RuntimeErrorCode::PathNotFound) throw;
    throw RuntimeError(missing.code(), missing.place(), kMissingDataHint);
  }
}

}  // namespace

// Returns true only when all three checks pass. They run in order, so a read error is reported
// ahead of a size or answer fault that might come with it.
bool loadKnowledgeBaseFrom(const DataFileBytes& file, KnowledgeBase& kb, Console& console) {
  ScreenListener listener(console);
  KnowledgeLoad load;
  try {
    load = loadKnowledge(file, kb, listener);
  } catch (const std::bad_alloc&) {
    throw RuntimeError(RuntimeErrorCode::MemoryExhausted, "loading ZORVA.DAT");
  }
  if (load.readError != 0) return showReadError(console, load.readError);
  if (load.tooLarge)
    return refuse(console, "Data file error: ZORVA.DAT has more groups or replies than Zorva can hold.");
  switch (load.fault) {
    case AnswerFault::NoKeys: return refuse(console, "Data file error: no key found in ZORVA.DAT.");
    // back() below needs a key list that is not empty, and a file without keys has this case of
    // its own.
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
  // Replaces whatever kb held, so that nothing of an earlier load mixes with the new records.
  kb = KnowledgeBase();
  console.writeText("Performing quick integrity check...");
  console.newLine();
  console.setTextColor(kLightGrey);

  const CommandLine commandLine = readCommandLine(args);
  // Stored before the search for the file, so the choice of sound holds even when the search
  // throws.
  state.soundEnabled = !commandLine.noSound;
  const std::string path = dataFilePathFor(commandLine.directory);
  // Keeps the path made from the command line, even when findDataFile then settles on the
  // installed folder; the file read is the one in found.
  state.dataFilePath = path;

  const std::string found = findDataFile(commandLine, path, state, outside);
  const std::int64_t size = dataFileSize(outside.files, found, state.currentDirectory);
  const std::int64_t largestBlock = outside.system.largestFreeBlock();
  // Only a warning: the file is still read afterwards. A size equal to the largest block gives
  // none.
  if (size > largestBlock) warnAboutSize(console, size, largestBlock);

  // loadKnowledgeBaseFrom already turns a bad_alloc of the parse into a RuntimeError, so this
  // handler serves the steps around it, such as readDataFile, and can name the path that was
  // found.
  try {
    return loadKnowledgeBaseFrom(readDataFile(outside.files, found, state.currentDirectory), kb, console);
  } catch (const std::bad_alloc&) {
    throw RuntimeError(RuntimeErrorCode::MemoryExhausted, placeOf("loading", found));
  }
}

}  // namespace zorva
