/*
 * Checks that a greeting picked by a scripted draw carries the patient's name and the given
 * calendar word into the log.
 */
#include "remarks/opening_remarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/say.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

class OpeningRemarksTest : public SpeechFixture {
 protected:
  OpeningRemarksTest() { openLog(); }
};

TEST_F(OpeningRemarksTest, GreetingSplicesNameAndTheGivenWord) {
  // Draws count from 0, so 27 takes entry 28 of 54.
  random.willDraw({27});
  random.byDefault(5);
  say(greetingRemark("MONDAY MORNING", state.patientName, random), state.voice(), outside);
  EXPECT_EQ(random.draws().front(), "random(54)");
  EXPECT_EQ(logText(),
            "Zorva: HELLO AND NICE MONDAY MORNING. DAN, I'M YOUR CONSULTANT, TYPE ME YOUR TROUBLES.\r\n");
}

}  // namespace
}  // namespace zorva
