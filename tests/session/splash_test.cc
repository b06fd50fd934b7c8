#include "session/splash.h"

#include <gtest/gtest.h>

#include "console/screen.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

class SplashTest : public SpeechFixture {
 protected:
  SplashTest() { random.byDefault(1); }
};

TEST_F(SplashTest, TheReadyPromptStandsOverTheLoadingsEnd) {
  Screen ready;
  screen.setIdle([&](ScriptedConsole& c) {
    ready = c.screen();
    c.pressKey(' ');
  });
  ASSERT_TRUE(showSplash(state, outside));
  EXPECT_EQ(state.authorName, "Arlon Venn");
  // Each of the 10,000 loading counts ends in a short busy wait.
  EXPECT_EQ(screen.spins(), 10000LL * 7666);

  EXPECT_EQ(ready.rowText(1).substr(0, 45), "Running QMX-ZORVA version 3.86 by Arlon Venn.");
  EXPECT_EQ(ready.cell(1, 1).color(), 15);
  // The blinking text is blanked in the colour the loading left: cyan.
  for (int column = 46; column <= 76; ++column) {
    EXPECT_EQ(ready.cell(column, 1).code, ' ') << column;
    EXPECT_EQ(ready.cell(column, 1).attribute, 0x03) << column;
  }
  EXPECT_EQ(ready.rowText(2), std::string(80, ' '));
  EXPECT_EQ(ready.rowText(24).substr(0, 71),
            "Ready to begin session. Press Q to quit or any other key to continue...");
  EXPECT_EQ(ready.cell(1, 24).color(), 11);
  EXPECT_TRUE(ready.cell(1, 24).blinks());
  EXPECT_EQ(ready.rowText(24).substr(74), " 100% ");
  EXPECT_EQ(ready.cell(76, 24).color(), 3);
  EXPECT_EQ(ready.cell(6, 4).code, 218);
  EXPECT_EQ(ready.cell(72, 21).code, 217);
  EXPECT_EQ(ready.rowText(20).substr(7, 5), "URL: ");

  // Cleared for the first patient, light grey, the cursor at the top left.
  EXPECT_EQ(screen.screen().rowText(24), std::string(80, ' '));
  EXPECT_EQ(console.textColor(), 7);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.cursorRow(), 1);
}

TEST_F(SplashTest, TheOldSystemAdvicesKeyIsTakenWhole) {
  system.osMajor = 5;
  int waits = 0;
  screen.setIdle([&](ScriptedConsole& c) {
    if (waits++ == 0) {
      EXPECT_EQ(c.rowText(1), "It is recommended to use MS-DOS 6 or later, or a compatible OS with QMX-Zorva.");
      c.pressScanKey(81);  // PgDn, whose scan code is that of Q
    } else {
      c.pressKey(' ');
    }
  });
  EXPECT_TRUE(showSplash(state, outside));
  EXPECT_EQ(waits, 2);
}

TEST_F(SplashTest, QAtTheReadyPromptLeaves) {
  for (const int key : {'q', 'Q'}) {
    screen.typeKeys(std::string(1, static_cast<char>(key)));
    EXPECT_FALSE(showSplash(state, outside)) << static_cast<char>(key);
  }
}

}  // namespace
}  // namespace zorva
