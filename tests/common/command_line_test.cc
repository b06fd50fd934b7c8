/*
 * Checks how readCommandLine turns a list of arguments into the usage, sound, directory and
 * version settings. Each row gives the arguments and all four expected results, so a switch that
 * wrongly changes another setting fails as well.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

// The arguments come without the program name, so the first element is position 1. The version
// flag comes last with a default, so rows that don't concern it can leave it out.
struct CommandLineCase {
  std::vector<std::string> args;
  bool usage;
  bool noSound;
  std::string directory;
  bool version = false;
};

// Brackets around each argument keep their borders visible in a failure message, even for an empty
// argument or one with spaces.
std::string shown(const std::vector<std::string>& args) {
  std::string text = "args:";
  for (const std::string& arg : args) text += " [" + arg + "]";
  return text;
}

TEST(CommandLineTest, ReadsTheArgumentsByTheirPositions) {
  const CommandLineCase cases[] = {
      {{}, false, false, ""},
      {{"-?"}, true, false, ""},
      {{"-h"}, true, false, ""},
      {{"?"}, true, false, ""},
      {{"-H", "-n"}, true, true, ""},
      {{"-n"}, false, true, ""},
      {{"-N"}, false, true, ""},
      {{"data", "-n"}, false, true, "data"},
      {{"data", "-N", "extra"}, false, true, "data"},
      {{"-n", "data"}, false, true, ""},  // the second argument is no directory
      {{"data", "-h"}, false, false, "data"},  // help counts in position 1 only
      {{"data", "x", "-n"}, false, false, "data"},  // position 3 is ignored
      {{"-help"}, false, false, "-help"},
      {{"/h"}, false, false, "/h"},
      {{"-?h"}, false, false, "-?h"},
      {{"--n"}, false, false, "--n"},
      {{"C:\\DATA\\"}, false, false, "C:\\DATA\\"},
      // The conventional switches come before the positions, anywhere.
      {{"--help"}, true, false, ""},
      {{"data", "-n", "--help"}, true, false, ""},
      {{"--version", "-h"}, false, false, "", true},
      {{"-n", "--version"}, false, false, "", true},
      {{"--HELP"}, false, false, "--HELP"},
  };
  // In the rows with --version the other settings stay at their defaults, even next to -n or -h.
  // The long switches must match in case, so --HELP is taken as a directory, while the short ones
  // accept both cases.
  for (const CommandLineCase& c : cases) {
    const CommandLine line = readCommandLine(c.args);
    EXPECT_EQ(line.usage, c.usage) << shown(c.args);
    EXPECT_EQ(line.noSound, c.noSound) << shown(c.args);
    EXPECT_EQ(line.directory, c.directory) << shown(c.args);
    EXPECT_EQ(line.version, c.version) << shown(c.args);
  }
}

}  // namespace
}  // namespace zorva
