#pragma once

#include <string>

namespace zorva {

class Files;
struct SessionState;

// The folder HISTORY lies below for this run: state.historyHome, or
// state.currentDirectory while that is empty. A folder other than the
// current directory (the user's data folder of an installed program) is made
// when it is missing, and so is every missing folder above it, each private
// (0700, narrowed by the umask), as the XDG rules ask; folders that are there
// keep their modes. Throws RuntimeError at "creating <folder>" when one
// cannot be made.
std::string prepareHistoryHome(const SessionState& state, Files& files);

}  // namespace zorva
