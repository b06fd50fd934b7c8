/*
 * Finds or makes the folder the history goes below, and adds advice to an error when that folder
 * is not the current directory. Both functions apply the same test to historyHome, so advice is
 * given only where prepareHistoryHome would choose another folder than the current one.
 */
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
  // Climbs from home until a folder exists. With only /a present, /a/b/c collects /a/b/c and /a/b;
  // the next loop runs backwards, because a parent must exist before its child.
  for (std::string folder = home; !folder.empty() && folder != "/"; folder = folderOf(folder)) {
    if (files.status(folder, Links::Follow).kind != FileKind::Missing) break;
    missing.push_back(folder);
  }
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    const int error = files.makeFolder(*folder, kPrivateFolderMode);
    // EEXIST is no failure: the folder may have been made by something else since the check.
    if (error != 0 && error != EEXIST)
      throw RuntimeError(runtimeErrorCodeFor(error, true), placeOf("creating", *folder), {}, error);
  }
  return home;
}

RuntimeError withHistoryHomeAdvice(const RuntimeError& error, const SessionState& state,
                                   const std::string& installedDataFolder) {
  const std::string& home = state.historyHome;
  if (home.empty() || home == state.currentDirectory || !error.hint().empty() || !error.writing()) return error;
  switch (error.code()) {
    case RuntimeErrorCode::AccessDenied:
    case RuntimeErrorCode::FileNotFound:
    case RuntimeErrorCode::PathNotFound: break;
    default: return error;
  }
  std::string hint = "The logs go below " + home + ": set XDG_DATA_HOME to a folder you may write in";
  hint += installedDataFolder.empty() ? "." : ", or start qmxzorva " + installedDataFolder + " to keep them here.";
  return RuntimeError(error.code(), error.place(), hint, error.systemError());
}

}  // namespace zorva
