#pragma once

#include <string>
#include <vector>

namespace zorva {

// What the command line asks for:
//   qmxzorva [directory OR -h] [-n]
//   qmxzorva --help | --version
// Every comparison is exact and case-sensitive. Arguments are counted from 1
// (args[0] is argument 1, not the program's name). "--help" or "--version"
// anywhere wins over every other rule, the first of them counting.
struct CommandLine {
  bool usage = false;    // argument 1 is a help switch, or --help
  bool version = false;  // --version: one line with the version
  bool noSound = false;  // "-n" or "-N" as argument 1 or 2
  // The data directory as given: argument 1 unless it is a switch; empty
  // when there is none.
  std::string directory;
};

CommandLine readCommandLine(const std::vector<std::string>& args);

}  // namespace zorva
