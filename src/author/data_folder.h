#pragma once

#include <string>

namespace zorva {

class Files;
class SystemInfo;

// The folder the author's tool reads the data file from when none is named,
// as the program chooses: the current directory when a data file is there,
// else system's installed data folder when it holds one. Empty for the
// current directory, whose missing file is then the one reported.
std::string defaultDataFolder(Files& files, const SystemInfo& system);

}  // namespace zorva
