/*
 * Checks which speaker speakerFor returns for given arguments and whether it opens the sound
 * device. A counting factory shows that the device is left unopened when sound is off.
 */
#include "common/speaker.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

// Stands for the sound device.
class DeviceStandIn final : public Speaker {
 public:
  void toneOn(int) override {}
  void toneOff() override {}
};

TEST(SpeakerTest, TheNoSoundSwitchNeverOpensTheDevice) {
  const struct {
    std::vector<std::string> args;
    int opened;
  } cases[] = {
      {{"-n"}, 0}, {{"-N"}, 0}, {{"data", "-n"}, 0}, {{"-n", "data"}, 0},
      {{}, 1},     {{"data"}, 1}, {{"data", "x", "-n"}, 1}, {{"-h", "-n"}, 0},
  };
  for (const auto& c : cases) {
    int opened = 0;
    const std::unique_ptr<Speaker> speaker = speakerFor(c.args, [&] {
      ++opened;
      return std::make_unique<DeviceStandIn>();
    });
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(opened, c.opened) << testing::PrintToString(c.args);
    // The silent speaker must come back exactly when the factory was not called. The row with -n
    // in position 3 therefore expects an opened device, because that position is ignored.
    EXPECT_EQ(dynamic_cast<SilentSpeaker*>(speaker.get()) != nullptr, c.opened == 0)
        << testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace zorva
