#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

struct ConversationLog;
struct Outside;

// The history lies in HISTORY below the current directory: the index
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
// it begins with "LOG", and characters 4 to 8 (as many as there are) are the
// number text: digits only, above 0; what follows the eighth is not
// examined. Nothing for a damaged index ("LOG+0012", "LOG   12", "XYZ00012").
std::optional<IndexEntry> interpretIndexLine(std::string_view line);
// "LOG" and the number in five digits with leading zeros: 2 gives "LOG00002".
std::string paddedLogName(int logNumber);

// The folder of the index and the logs: currentDirectory/HISTORY.
std::string historyFolder(const std::string& currentDirectory);

// How the start of a log went.
enum class LogStart { Opened, DamagedIndex, HistoryFull };

// Opens the next log in HISTORY below currentDirectory as log.file and writes
// its title and start-time lines; sets log.number and log.name. On first use
// it creates the folder and an index reading "none". The index is advanced
// through a temporary file (created new, under a name of this run's own) and
// a rename, before the log exists, so that it is never half-written and never
// names a log already begun; temporaries older than an hour (left by a kill
// mid-rewrite) are removed then. A log never replaces a file nor follows a link:
// when the name is taken, or lost to another run at the creation, the next
// number is tried, each number once. Only the first 255 characters of the
// index are read; an index that is no plain file counts as damaged.
//
// When no log can be opened it says why, and the program must then end:
// - DamagedIndex: line 1 neither "none" nor a number as described; the index
//   is left unchanged;
// - HistoryFull: no free number up to LOG99999; the index names the last
//   number, which is taken, until the user moves the logs and resets it.
// Files that cannot be read, created or written throw RuntimeError.
[[nodiscard]] LogStart startConversationLog(ConversationLog& log, const std::string& currentDirectory,
                                            Outside& outside);

// Writes an empty line and the ending line with the time, then closes the log.
void endConversationLog(ConversationLog& log, Outside& outside);

}  // namespace zorva
