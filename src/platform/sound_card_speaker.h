#pragma once

#include <memory>

#include "common/speaker.h"

namespace zorva {

// The PC speaker played through the sound card: a square wave at the tone's
// frequency while on, silence while off, timed to the moment of each call so
// that clicks of 1 or 2 ms are heard as clicks. A background thread feeds
// the card; while nothing sounds it lets the card rest. Without a sound
// device (or when the device fails later) the speaker is silent: no thread,
// no cost, no error. The device is opened without blocking: a busy one is
// no device.
class SoundCardSpeaker final : public Speaker {
 public:
  SoundCardSpeaker();
  ~SoundCardSpeaker() override;
  SoundCardSpeaker(const SoundCardSpeaker&) = delete;
  SoundCardSpeaker& operator=(const SoundCardSpeaker&) = delete;

  void toneOn(int hertz) override;
  void toneOff() override;
  // Whether a sound device was opened.
  bool audible() const { return device_ != nullptr; }

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace zorva
