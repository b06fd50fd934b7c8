#pragma once

#include <string>
#include <vector>

namespace zorva {

class Console;
struct DataFileBytes;
struct KnowledgeBase;
struct Outside;
struct SessionState;

// Loads the knowledge base once at start-up, the screen cleared and the text
// colour white: writes "Performing quick integrity check...", turns the
// command line's directory into dataFilePath (relative paths below
// state.currentDirectory when it is set), sets soundEnabled from the no-sound
// switch, warns when the file is larger than the largest free memory block,
// then reads and parses the file with its messages on the console
// (loadKnowledgeBaseFrom). Returns with the text colour light grey and its
// lines left on the screen.
//
// With no folder named and no data file in the current directory, the data
// file of system.installedDataFolder() is loaded, when there is one, and
// state.historyHome is then system.userDataFolder() (when that is known);
// otherwise it is state.currentDirectory.
//
// False when the program is to end (exit code 0): a line could not be read,
// or the knowledge base cannot answer. A data file that is missing or cannot
// be opened throws RuntimeError (2 missing, 3 no such folder, 5 access
// denied) at "ZORVA.DAT in <folder>", the first two with a hint: to name
// the folder, or for a file missing from a folder named, to check it; memory running out while loading throws RuntimeError 203.
[[nodiscard]] bool loadKnowledgeBase(const std::vector<std::string>& args, KnowledgeBase& kb,
                                     SessionState& state, Outside& outside);

// The loading of bytes already read (loadKnowledge) with its messages on the
// console: parses them into kb, showing each invalid record (the window
// cleared, then its line number and text) and each reply before the first
// key, and waiting for a key after each. A read that failed (file.readError)
// shows the I/O error after the complete lines before it are loaded. A
// knowledge base that cannot answer (AnswerFault: no keys, a last group that
// is not the fallback group, as in a file cut short, a last key without
// replies, a fallback group marked C or F), one with a C or F record before
// the first key, or one too large for its 16-bit counts is refused with a
// message, naming path (when given) and the line where the fault shows. Both
// end in a key and false.
[[nodiscard]] bool loadKnowledgeBaseFrom(const DataFileBytes& file, KnowledgeBase& kb, Console& console,
                                         const std::string& path = {});

}  // namespace zorva
