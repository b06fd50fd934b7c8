#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorva {

// The PC speaker: a continuous square tone until switched off.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void toneOn(int hertz) = 0;
  virtual void toneOff() = 0;
};

// A speaker that stays silent: the no-sound mode, or nothing to play on.
class SilentSpeaker final : public Speaker {
 public:
  void toneOn(int) override {}
  void toneOff() override {}
};

// The speaker the command line asks for: a silent one with the no-sound
// switch, the sound device never opened; else the one openDevice gives.
using SpeakerOpener = std::function<std::unique_ptr<Speaker>()>;
[[nodiscard]] std::unique_ptr<Speaker> speakerFor(const std::vector<std::string>& args,
                                                  const SpeakerOpener& openDevice);

}  // namespace zorva
