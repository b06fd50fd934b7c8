#pragma once

#include <filesystem>

namespace zorva {

// Conversations are private. Takes every permission of the group and of
// others from a file or folder the program has just created, so that the
// history folder ends at 0700 and its files at 0600, or stricter where the
// umask is. Throws RuntimeError (5, access denied) at "creating <path>" when
// it cannot.
void keepToOwner(const std::filesystem::path& path);

// Gives the file at to the permissions of the file at from, when from
// exists: a rewritten file keeps the mode its owner gave it. Else to is
// kept to its owner as above.
void keepModeOf(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zorva
