/*
 * Checks that askToQuit() switches to white before anything else reaches the console, then shows
 * and logs the question drawn.
 */
#include "session/conversation_end.h"

#include <gtest/gtest.h>

#include "support/speech_fixture.h"

namespace zorva {
namespace {

class AskToQuitTest : public SpeechFixture {
 protected:
  AskToQuitTest() { openLog(); }
};

TEST_F(AskToQuitTest, TurnsWhiteBeforeSaying) {
  // Draw 32 takes entry 33 of 38; later draws get the default.
  random.willDraw({32});
  random.byDefault(5);
  askToQuit(state, outside);
  EXPECT_EQ(random.draws().front(), "random(38)");
  ASSERT_FALSE(console.trace().empty());
  EXPECT_EQ(console.trace().front(), "color 15");
  EXPECT_EQ(screen.rowText(1), " PLEASE ACKNOWLEDGE YOUR EXIT BY PRESSING \"Q\"");
  EXPECT_EQ(logText(), "Zorva: PLEASE ACKNOWLEDGE YOUR EXIT BY PRESSING \"Q\"\r\n");
}

}  // namespace
}  // namespace zorva
