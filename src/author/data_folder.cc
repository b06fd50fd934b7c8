/*
 * Looks for a data file in the current directory first and in the installed folder second, taking
 * a RuntimeError from the lookup as a no.
 */
#include "author/data_folder.h"

#include "common/runtime_error.h"
#include "common/system_info.h"
#include "knowledge/data_file.h"

namespace zorva {

namespace {

bool holdsDataFile(Files& files, const std::string& folder, const std::string& here) {
  try {
    (void)locateDataFile(files, dataFilePathFor(folder), here, here);
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace

std::string defaultDataFolder(Files& files, const SystemInfo& system) {
  const std::string installed = system.installedDataFolder();
  const std::string here = system.currentDirectory();
  // Without an installed folder there is nothing to choose, so no lookup is made.
  if (installed.empty() || holdsDataFile(files, "", here)) return {};
  return holdsDataFile(files, installed, here) ? installed : std::string();
}

}  // namespace zorva
