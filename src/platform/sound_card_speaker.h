#pragma once

#include <memory>

#include "common/speaker.h"

namespace zorva {

// The PC speaker played through the sound card: a square wave at the tone's
// frequency while on, silence while off, timed to the moment of each call so
// that clicks of 1 or 2 ms are heard as clicks. A background thread opens
// the device, feeds it and closes it; while nothing sounds it lets the card
// rest. The program never waits on the device: toneOn and toneOff only hand
// the change over, tones before the device is open are not played, and a
// device that has not opened within a second is given up. Without a sound
// device (or when the device fails later) the speaker is silent: no error.
// A busy device is no device. The destructor gives the thread at most a
// fifth of a second to close the device, and none when it is stuck opening
// the device or in a write: that thread is left to the end of the process.
class SoundCardSpeaker final : public Speaker {
 public:
  SoundCardSpeaker();
  ~SoundCardSpeaker() override;
  SoundCardSpeaker(const SoundCardSpeaker&) = delete;
  SoundCardSpeaker& operator=(const SoundCardSpeaker&) = delete;

  void toneOn(int hertz) override;
  void toneOff() override;
  // Whether a sound device is open and playing.
  bool audible() const;

 private:
  struct Device;
  std::shared_ptr<Device> device_;  // shared with the thread, which may outlive the speaker
};

}  // namespace zorva
