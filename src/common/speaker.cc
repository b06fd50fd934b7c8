/*
 * Chooses between silence and a real device, leaving the switch rules to readCommandLine.
 */
#include "common/speaker.h"

#include "common/command_line.h"

namespace zorva {

std::unique_ptr<Speaker> speakerFor(const std::vector<std::string>& args, const SpeakerOpener& openDevice) {
  if (readCommandLine(args).noSound) return std::make_unique<SilentSpeaker>();
  return openDevice();
}

}  // namespace zorva
