#include "author/data_folder.h"

#include "common/runtime_error.h"
#include "knowledge/data_file.h"

namespace zorva {

namespace {

bool holdsDataFile(const std::string& folder) {
  try {
    (void)locateDataFile(dataFilePathFor(folder), "");
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace

std::string defaultDataFolder(const std::string& installedDataFolder) {
  if (installedDataFolder.empty() || holdsDataFile("")) return {};
  return holdsDataFile(installedDataFolder) ? installedDataFolder : std::string();
}

}  // namespace zorva
