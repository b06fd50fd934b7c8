/*
 * Checks the remarks that answer unsuitable input, from the random draw to the screen and the log.
 * The functions under test only choose and return a text; showing and logging it is left to say()
 * or sayRemark(), which the tests call themselves. The log is opened in the fixture's constructor,
 * since logText() is compared in each test.
 */
#include "remarks/screening_remarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/say.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

class ScreeningRemarksTest : public SpeechFixture {
 protected:
  ScreeningRemarksTest() { openLog(); }
};

TEST_F(ScreeningRemarksTest, BlankEntrySixOnlyStartsANewLine) {
  // Leaves the cursor in the middle of row 1, so that the new line can be seen to move it. The
  // text does not appear in console.trace().
  screen.writeText("ABC");
  random.willDraw({5});
  sayRemark(blankRemark(state.patientName, random), state.voice(), outside);
  EXPECT_EQ(random.draws(), std::vector<std::string>{"random(51)"});
  EXPECT_EQ(console.trace(), std::vector<std::string>{"newline"});
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.rowText(1), "ABC");
  EXPECT_EQ(logText(), "");
}

struct Spoken {
  ShortText (*remark)(const ShortText&, Random&);
  int entries;
  int draw;
  const char* shown;
};

TEST_F(ScreeningRemarksTest, RemarkIsTypedOutAndLoggedWithTheName) {
  const Spoken rows[] = {
      {blankRemark, 51, 0, " PLEASE WRITE SOMETHING, DAN"},
      {repeatRemark, 42, 4, " THANKS, DAN, BUT I AM NOT DEAF"},
      {tooShortRemark, 47, 8, " DAN, THIS IS TOO SHORT A QUOTE"},
      {tooLongRemark, 24, 23, " GOSH! YOU DON'T HAVE TO SAY SO MUCH!"},
      {badEnglishRemark, 45, 17, " I AM AFRAID I ONLY UNDERSTAND ENGLISH, NOT DANISH..."},
      {mannersWarning, 26, 9, " DAN, YOUR ETHICS ARE VERY CROOKED, STOP THEM AT ONCE!"},
  };
  std::string expectedLog;
  int row = 0;
  for (const Spoken& spoken : rows) {
    // Without this, front() below would still be the draw of the first remark.
    random.forgetDraws();
    random.willDraw({spoken.draw});
    random.byDefault(5);  // no typing mistakes, no thinking pauses
    say(spoken.remark(state.patientName, random), state.voice(), outside);
    ASSERT_FALSE(random.draws().empty());
    EXPECT_EQ(random.draws().front(), "random(" + std::to_string(spoken.entries) + ")") << spoken.shown;
    // Each remark takes one row, so the table can hold only texts that fit on a single row.
    EXPECT_EQ(screen.rowText(++row), spoken.shown);
    // spoken.shown + 1 skips the leading blank, which is shown but not logged.
    expectedLog += "Zorva: " + std::string(spoken.shown + 1) + "\r\n";
  }
  EXPECT_EQ(logText(), expectedLog);
}

TEST_F(ScreeningRemarksTest, LongTalkRemarkReplacesTheTextAndShowsNothing) {
  ShortText text = " WHATEVER THE KNOWLEDGE BASE SAID";
  random.willDraw({9});
  text = longTalkRemark(state.patientName, random);
  EXPECT_EQ(text, " I AM GETTING TIRED, DAN, WE HAVE SPOKE FOR A LONG TIME NOW...");
  EXPECT_EQ(random.draws(), std::vector<std::string>{"random(16)"});
  EXPECT_TRUE(console.trace().empty());
  EXPECT_EQ(logText(), "");
}

}  // namespace
}  // namespace zorva
