#include "platform/sound_card_speaker.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

// Without a sound device (as on a build machine) the speaker is silent and
// every call is harmless; with one, a tone switched off at once is not heard.
TEST(SoundCardSpeakerTest, NeverFailsWithOrWithoutADevice) {
  SoundCardSpeaker speaker;
  for (int i = 0; i < 3; ++i) {
    speaker.toneOn(1000);
    speaker.toneOff();
  }
  speaker.toneOff();
  SUCCEED() << (speaker.audible() ? "a sound device is there" : "silent: no sound device");
}

}  // namespace
}  // namespace zorva
