#pragma once

#include <string>
#include <vector>

namespace zorva {

// What the command line asks for:
//   qmxzorva [directory OR -h] [-n]
// Every comparison is exact and case-sensitive. Arguments are counted from 1
// (args[0] is argument 1, not the program's name).
struct CommandLine {
  bool usage = false;    // argument 1 is a help switch
  bool noSound = false;  // "-n" or "-N" as argument 1 or 2
  // The data directory as given: argument 1 unless it is a switch; empty
  // when there is none.
  std::string directory;
};

CommandLine readCommandLine(const std::vector<std::string>& args);

}  // namespace zorva
