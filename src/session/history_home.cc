#include "session/history_home.h"

#include <cerrno>
#include <vector>

#include "common/file_paths.h"
#include "common/files.h"
#include "common/runtime_error.h"
#include "session/session_state.h"

namespace zorva {

std::string prepareHistoryHome(const SessionState& state, Files& files) {
  const std::string& home = state.historyHome;
  if (home.empty() || home == state.currentDirectory) return state.currentDirectory;
  std::vector<std::string> missing;
  for (std::string folder = home; !folder.empty() && folder != "/"; folder = folderOf(folder)) {
    if (files.status(folder, Links::Follow).kind != FileKind::Missing) break;
    missing.push_back(folder);
  }
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    const int error = files.makeFolder(*folder, kPrivateFolderMode);
    if (error != 0 && error != EEXIST)
      throw RuntimeError(runtimeErrorCodeFor(error, true), placeOf("creating", *folder), {}, error);
  }
  return home;
}

}  // namespace zorva
