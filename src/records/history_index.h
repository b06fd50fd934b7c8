#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

struct SessionState;
struct Outside;

// The history lies in HISTORY below state.currentDirectory: the index
// ZORVHST.DAT, whose first line names the next log ("none" before the first
// one, otherwise "LOG" and five digits), and the logs LOG00001.LOG and on.
// Both are CP437 text with CR LF line ends.

inline constexpr int kLastLogNumber = 99999;
inline constexpr std::string_view kHistoryFolderName = "HISTORY";
inline constexpr std::string_view kIndexFileName = "ZORVHST.DAT";
inline constexpr std::string_view kIndexComment = "# Do not delete this file, QMX-Zorva will not function properly.";

// The log that line 1 of the index names.
struct IndexEntry {
  int logNumber = 0;
  std::string logName;  // "LOG" and the number text as stored: "LOG12" stays so
};

// Line 1 of the index: exactly "none" is log 1, named LOG00001. Otherwise
// characters 4 to 8 are the number text, which must read as a whole decimal
// number above 0 (leading spaces allowed); characters 1 to 3 and those after
// the eighth are not examined. Nothing for a damaged index.
std::optional<IndexEntry> interpretIndexLine(std::string_view line);
// "LOG" and the number in five digits with leading zeros: 2 gives "LOG00002".
std::string paddedLogName(int logNumber);

// The folder of the index and the logs: state.currentDirectory/HISTORY.
std::string historyFolder(const SessionState& state);

// Opens the next log as state.logFile and writes its title and start-time
// lines; sets state.logNumber and state.logName. On first use it creates the
// folder and an index reading "none". The index is advanced through a
// temporary file and a rename, before the log exists, so that it is never
// half-written and never names a log already begun. A log never replaces a
// file: when the name is taken, the next free number is used.
//
// Returns false when no log can be opened, after showing the reason from the
// cursor and consuming a key; the program must then end with exit code 0:
// - a damaged index (line 1 neither "none" nor a number as described), which
//   is left unchanged;
// - no free number up to LOG99999 (the history is full): the index names the
//   last number, which is taken, until the user moves the logs and resets it.
// Files that cannot be read, created or written throw RuntimeError.
[[nodiscard]] bool startConversationLog(SessionState& state, Outside& outside);

// Writes an empty line and the ending line with the time, then closes the log.
void endConversationLog(SessionState& state, Outside& outside);

}  // namespace zorva
