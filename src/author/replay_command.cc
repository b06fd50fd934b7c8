/*
 * Reads the words after replay into one ReplayOptions and passes it on to replay(), whose exit
 * code becomes its own. A single pass from left to right tries the switches first, then one
 * directory, then the complaints, so the order of the branches decides what an argument means. A
 * switch whose value is missing or unreadable fits no branch of its own and ends among the
 * complaints with code 2, before anything is played.
 */
#include "author/replay_command.h"

#include <charconv>
#include <ostream>

#include "author/replay.h"
#include "common/stepping_clock.h"
#include "common/system_info.h"
#include "session/patient_session.h"

namespace zorva {

namespace {

constexpr const char* kUsage =
    "usage: qmxzorva-kb replay [DIR] [--seed N] [--date \"YYYY-MM-DD HH:MM\"] [--name NAME] [--explain]\n"
    "                          [--wav FILE]";

// The number must fill the whole text: "12x" stops at the x and is refused, as are an empty text,
// a minus sign and a value beyond 64 bits.
bool readSeed(const std::string& text, std::uint64_t& seed) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, seed);
  return error == std::errc() && at == end;
}

}  // namespace

int replayCommand(const std::vector<std::string>& args, const SystemInfo& system, Files& disk, std::istream& in,
                  std::ostream& out, std::ostream& errors) {
  ReplayOptions options;
  options.currentDirectory = system.currentDirectory();
  bool haveDirectory = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--explain") {
      options.explain = true;
    } else if (arg == "--wav" && hasValue) {
      options.wavPath = args[++i];
    } else if (arg == "--seed" && hasValue && readSeed(args[i + 1], options.seed)) {
      // The value was only looked at ahead, so it is stepped over here; otherwise the next round
      // would take it for the directory.
      ++i;
    } else if (arg == "--date" && hasValue && readDateTime(args[i + 1])) {
      options.date = *readDateTime(args[++i]);
    } else if (arg == "--name" && hasValue && isPlausibleName(args[i + 1])) {
      // A name the program turns down would be asked for again and again and
      // no line would ever be played.
      options.name = args[++i];
    } else if (!haveDirectory && arg.rfind("--", 0) != 0) {
      options.dataDirectory = arg;
      // A flag of its own, because an empty argument is a directory too and must still rule out a
      // second one.
      haveDirectory = true;
    } else if (arg == "--name" && hasValue) {
      errors << "qmxzorva-kb replay: the name " << args[i + 1]
             << " would be turned down: 3 to 12 letters, with vowels and consonants\n";
      return 2;
    } else {
      errors << "qmxzorva-kb replay: cannot read the argument " << arg << "\n" << kUsage << "\n";
      return 2;
    }
  }
  return replay(options, disk, in, out, errors);
}

}  // namespace zorva
