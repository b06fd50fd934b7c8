// The knowledge-base author's tool: wiring only.
#include <iostream>
#include <string>
#include <vector>

#include "author/kb_check_command.h"
#include "author/replay_command.h"
#include "common/version.h"
#include "platform/linux_system_info.h"
#include "platform/posix_files.h"

namespace {

// Picks a command by the first argument and hands it the remaining ones with the file access,
// system information and standard streams; what the command returns becomes the exit code. Help
// and version go to standard output with code 0, while a missing or unknown command prints the
// usage to standard error with code 2.
constexpr const char* kUsage =
    "usage: qmxzorva-kb check [DIR | FILE] [--lines FILE] [--senses FILE]\n"
    "       qmxzorva-kb replay [DIR] [--seed N] [--date \"YYYY-MM-DD HH:MM\"] [--name NAME] [--explain]\n"
    "                          [--wav FILE]\n"
    "       qmxzorva-kb --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // This test must come first, since every line below reads args[0].
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (args[0] == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "qmxzorva-kb (QMX-Zorva) " << zorva::kVersionText << '\n';
    return 0;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  const zorva::LinuxSystemInfo system;
  zorva::PosixFiles files;
  if (args[0] == "check") return zorva::checkCommand(rest, system, files, std::cout, std::cerr);
  if (args[0] == "replay") return zorva::replayCommand(rest, system, files, std::cin, std::cout, std::cerr);
  std::cerr << kUsage;
  return 2;
}
