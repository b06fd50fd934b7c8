#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zorva {

class Files;
class SystemInfo;

// `replay [DIR] [--seed N] [--date "YYYY-MM-DD HH:MM"] [--name NAME] [--explain] [--wav FILE]`:
// the arguments after the word replay. Reads patient lines from `in`, prints
// the conversation logs to `out`, complaints to `errors`. Gives the exit
// code: the program's, or 2 for arguments it cannot read (a date that is
// no calendar date, a name the program would never accept). The data file
// is read, and the WAV file written, through disk.
[[nodiscard]] int replayCommand(const std::vector<std::string>& args, const SystemInfo& system, Files& disk,
                                std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace zorva
