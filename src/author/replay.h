#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/clock.h"

namespace zorva {

class Files;

struct ReplayOptions {
  std::string dataDirectory;  // as on the command line; empty: the current directory
  std::string currentDirectory;  // where a relative dataDirectory lies
  std::uint64_t seed = 1;
  DateTime date{2000, 6, 5, 1, 9, 0, 0, 0};
  std::string name = "Dan";
  bool explain = false;
  // Where to write the speaker's clicks as a WAV file; empty for none.
  std::string wavPath;
};

// Plays patient lines (one per line of `lines`) through the whole program,
// start-up to the end, on the scripted console with virtual time. Only the
// data file is read from disk; the history lies in memory, and goes with
// the replay. It answers the splash, types
// the name, then each line; a request to leave is answered with Continue, a
// manners ending with N and the name again; after the last line it types the
// exit word. Prints the conversation logs to `out` with LF line ends; with
// explain, each of Zorva's lines is followed by "  = SOURCE". The same seed,
// date and lines always give the same output. With a wavPath the program
// runs with its sound on, as a patient hears it (the clicks' pitches are
// drawn, so the conversation may differ from one replayed without), and the
// clicks are written there (wavFromTones). Gives the program's exit code, or 1
// when the WAV file cannot be written.
[[nodiscard]] int replay(const ReplayOptions& options, Files& disk, std::istream& lines, std::ostream& out,
                         std::ostream& errors);

// How Zorva's replies to the patient's lines (the first line she says after
// each) took up the patient's own words in a replay.
struct EchoFigures {
  int replies = 0;
  int echoing = 0;    // a key's * or _ took words of the line (not the fallback echo)
  int withKey = 0;    // echoing, or the template put the key itself in (\ marker)
  int longestRunWithout = 0;  // the most replies in a row that took up none of the words
};

// Replays the lines as replay() does, printing nothing, and counts the
// figures. A run that fails (no data file, say) gives the figures up to there.
EchoFigures replayEchoFigures(const ReplayOptions& options, Files& disk, const std::vector<std::string>& lines);

}  // namespace zorva
