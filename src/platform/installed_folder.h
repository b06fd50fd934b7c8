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

// The folder an installed program keeps this user's own files in (the
// history): qmxzorva below $XDG_DATA_HOME, or below ~/.local/share when
// XDG_DATA_HOME is unset, empty or relative, as the XDG rules say. Home is
// $HOME, else the user's home in the password database. Empty when there is
// no home to go by.
std::string userDataFolder();
// The same for the two values given (null for unset). Split out for the tests.
std::string userDataFolderFor(const char* xdgDataHome, const char* home);

// The folder a path below the executable's leads to, lexically normal; empty
// when the executable cannot be found. Split out for the tests.
std::string besideRunningExecutable(const std::string& relative);

}  // namespace zorva
