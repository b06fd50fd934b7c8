#include "remarks/opening_remarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/patient_session.h"
#include "speech/say.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

class OpeningRemarksTest : public SpeechFixture {
 protected:
  OpeningRemarksTest() { openLog(); }
};

TEST_F(OpeningRemarksTest, NamePromptIsStoredAfterClearingAndShownUnlogged) {
  screen.writeText("OLD SCREEN");
  random.willDraw({7});
  chooseNamePrompt(state, outside);
  EXPECT_EQ(random.draws(), std::vector<std::string>{"random(34)"});
  EXPECT_EQ(state.namePrompt, "~ WHAT IS YOUR FIRST NAME:");
  EXPECT_EQ(console.trace(), (std::vector<std::string>{"clear", "color 15"}));
  EXPECT_EQ(screen.screenText(), std::string(25, '\n'));

  random.byDefault(5);
  say(state.namePrompt, state.voice(), outside);
  EXPECT_EQ(screen.rowText(1), " WHAT IS YOUR FIRST NAME:");
  EXPECT_EQ(logText(), "");
}

TEST_F(OpeningRemarksTest, GreetingSplicesNameAndTheGivenWord) {
  random.willDraw({27});
  random.byDefault(5);
  say(greetingRemark("MONDAY MORNING", state.patientName, random), state.voice(), outside);
  EXPECT_EQ(random.draws().front(), "random(54)");
  EXPECT_EQ(logText(),
            "Zorva: HELLO AND NICE MONDAY MORNING. DAN, I'M YOUR CONSULTANT, TYPE ME YOUR TROUBLES.\r\n");
}

}  // namespace
}  // namespace zorva
