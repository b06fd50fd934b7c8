/*
 * Reads the arguments in two passes. The first looks for the long options at any position and
 * returns at once with only that flag set; the second applies the position-bound switches of the
 * table.
 */
#include "common/command_line.h"

#include <string_view>

namespace zorva {

namespace {

enum class Effect { Usage, NoSound };

struct SwitchRule {
  int position;  // from 1
  std::string_view value;
  Effect effect;
};

// Position 1 with any other value is the directory; any other value in
// position 2, and everything from position 3 on, is ignored.
constexpr SwitchRule kSwitches[] = {
    {1, "-?", Effect::Usage},   {1, "-h", Effect::Usage},   {1, "?", Effect::Usage},
    {1, "-H", Effect::Usage},   {1, "-n", Effect::NoSound}, {1, "-N", Effect::NoSound},
    {2, "-n", Effect::NoSound}, {2, "-N", Effect::NoSound},
};

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "--version") {
      (arg == "--help" ? line.usage : line.version) = true;
      return line;
    }
  }
  bool firstIsSwitch = false;
  for (const SwitchRule& rule : kSwitches) {
    // The size test must come first, since it guards the index into args.
    if (static_cast<int>(args.size()) < rule.position || args[rule.position - 1] != rule.value) continue;
    // Keeps a switch from being taken as the directory: "-n data" sets noSound and leaves
    // directory empty, as "data" stands in position 2.
    if (rule.position == 1) firstIsSwitch = true;
    if (rule.effect == Effect::Usage) line.usage = true;
    if (rule.effect == Effect::NoSound) line.noSound = true;
  }
  if (!args.empty() && !firstIsSwitch) line.directory = args[0];
  return line;
}

}  // namespace zorva
