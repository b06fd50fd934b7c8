#pragma once

#include <string>

namespace zorva {

class Files;
class RuntimeError;
struct SessionState;

// The folder HISTORY lies below for this run: state.historyHome, or
// state.currentDirectory while that is empty. A folder other than the
// current directory (the user's data folder of an installed program) is made
// when it is missing, and so is every missing folder above it, each private
// (0700, narrowed by the umask), as the XDG rules ask; folders that are there
// keep their modes. Throws RuntimeError at "creating <folder>" when one
// cannot be made.
std::string prepareHistoryHome(const SessionState& state, Files& files);

// A failure to make or write the history where it goes for this run, with
// advice that fits: below the user's data folder, the way to another one
// (XDG_DATA_HOME) or to the current directory (the installed folder named
// on the command line) rather than the current directory's rights. Any other
// failure, and any that comes with advice of its own, is given back as it is.
RuntimeError withHistoryHomeAdvice(const RuntimeError& error, const SessionState& state,
                                   const std::string& installedDataFolder);

}  // namespace zorva
