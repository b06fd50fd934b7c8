#pragma once

#include <string>

namespace zorva {

// The folder an installed program keeps ZORVA.DAT in: besideExecutable (a
// relative path such as "../share/games/qmxzorva") taken from the folder the
// running executable lies in, when that folder exists, so that a package,
// an install to any prefix and a tree moved elsewhere all find their data;
// else the configured folder. Empty when configured is empty: a program
// built not to be installed has no such folder.
std::string installedDataFolder(const std::string& besideExecutable, const std::string& configured);

// The folder a path below the executable's leads to, lexically normal; empty
// when the executable cannot be found. Split out for the tests.
std::string besideRunningExecutable(const std::string& relative);

}  // namespace zorva
