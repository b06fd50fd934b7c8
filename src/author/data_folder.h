#pragma once

#include <string>

namespace zorva {

// The folder the author's tool reads the data file from when none is named,
// as the program chooses: the current directory when a data file is there,
// else installedDataFolder when it holds one. Empty for the current directory,
// whose missing file is then the one reported.
std::string defaultDataFolder(const std::string& installedDataFolder);

}  // namespace zorva
