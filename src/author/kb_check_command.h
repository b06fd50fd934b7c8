#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zorva {

class Files;
class SystemInfo;

// `check [DIR | FILE] [--lines FILE] [--senses FILE]`: the arguments after
// the word check. Checks the data file FILE, or the one in DIR (found as the
// program finds it), or the one in the current directory, and writes the
// findings and figures to `out`; with --lines also how the patient lines of
// FILE (one a line) meet the key search and, when the data file has no
// errors, what Zorva's replies to them took up of their words in a replay;
// with --senses which labelled lines of FILE reach the group named for them
// (kb_senses.h). Complaints about the arguments or the files go to `errors`.
// A data file larger than the largest free block of memory is refused, as is
// one that memory runs out for. Gives 0 when the data file has no errors
// (warnings allowed) and the senses file none, 1 when either has errors or a
// file cannot be read, 2 for arguments it cannot read.
[[nodiscard]] int checkCommand(const std::vector<std::string>& args, const SystemInfo& system, Files& files,
                               std::ostream& out, std::ostream& errors);

}  // namespace zorva
