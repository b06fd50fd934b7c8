/*
 * Checks the animated wait that shows an indicator on row 25 and leaves a rule on row 24. The
 * requested time is cut into steps of 30 ms, one random(21) draw scales their number, and each
 * step then draws for its delay and for an early end. The tests script those draws and look at the
 * screen during the delays or after the call, when the conversation window must be back in place.
 */
#include "speech/analyzing_pause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/speech_fixture.h"

namespace zorva {
namespace {

class AnalyzingPauseTest : public SpeechFixture {
 protected:
  AnalyzingPauseTest() {
    screen.setWindow(1, 4, 80, 23);
    screen.moveCursor(17, 6);
  }

  // The row of the cursor survives the pause but its column does not: it starts at 17 and comes
  // back as 1.
  void expectRuleAndRestoredWindow() {
    EXPECT_EQ(screen.screen().rowText(24), std::string(80, '\xC4'));
    EXPECT_EQ(screen.rowText(25), "") << "the indicator is erased";
    EXPECT_EQ(screen.window().top, 4);
    EXPECT_EQ(screen.window().bottom, 23);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.cursorRow(), 6);
    EXPECT_EQ(screen.textColor(), 15);
  }
};

TEST_F(AnalyzingPauseTest, BelowOneStepOnlyDrawsTheRuleAndRestoresTheWindow) {
  // 29 ms is less than one step of 30, so the scaling draw is the only one made.
  random.willDraw({0});
  analyzingPause(29, 4, outside);
  expectRuleAndRestoredWindow();
  EXPECT_EQ(random.draws(), std::vector<std::string>{"random(21)"});
  EXPECT_EQ(screen.delayCount(), 0);
  EXPECT_EQ(screen.screen().cell(40, 24).color(), 15);
}

TEST_F(AnalyzingPauseTest, ADrawScalesTheSteps) {
  struct Case {
    int draw;
    int steps;
  };
  // 330 ms make 11 steps.
  const Case cases[] = {{0, 11}, {1, 22}, {4, 44}, {2, 3}, {3, 5}, {5, 2}, {6, 11}, {20, 11}};
  for (const Case& c : cases) {
    random.willDraw({c.draw});
    random.byDefault(0);  // no early end
    // Delays add up over calls, so each case has to start its count afresh.
    screen.forgetRecords();
    analyzingPause(330, 4, outside);
    EXPECT_EQ(screen.delayCount(), c.steps) << "draw " << c.draw;
    EXPECT_EQ(screen.delayedMs(), 14 * c.steps) << "draw " << c.draw;
    screen.moveCursor(17, 6);
  }
}

TEST_F(AnalyzingPauseTest, AWhiteHighlightSweepsAlongTheWord) {
  std::vector<std::string> shown;
  std::vector<int> white;
  // The frames can only be seen from inside a delay, as row 25 is erased by the time the call
  // returns.
  console.setOnDelay([&] {
    shown.push_back(screen.rowText(25));
    int whiteColumn = 0;
    // Leaves 0 when no glyph is white and -1 when more than one is, so a column number proves a
    // single highlight.
    for (int column = 1; column <= 80; ++column)
      if (screen.screen().cell(column, 25).color() == 15 && screen.screen().cell(column, 25).code != ' ')
        whiteColumn = whiteColumn == 0 ? column : -1;
    white.push_back(whiteColumn);
  });
  random.willDraw({0});
  random.byDefault(9);
  analyzingPause(14 * 30, 4, outside);

  // 420 ms make 14 steps and the word has 12 letters and dots, so the highlight reaches column 45
  // and starts again at 34. Each step waits 14 + 9 = 23 ms.
  const std::vector<int> expected = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 34, 35};
  EXPECT_EQ(white, expected);
  for (const std::string& row : shown) EXPECT_EQ(row, std::string(33, ' ') + "Analyzing...");
  EXPECT_EQ(screen.delayedMs(), 14 * 23);
  expectRuleAndRestoredWindow();
}

TEST_F(AnalyzingPauseTest, ADrawOfOneEndsItEarly) {
  // 600 ms would make 20 steps, but the end draw of 1 stops the third.
  random.willDraw({0, 3, 0, 3, 0, 3, 1});  // scale, then delay and end draws per step
  analyzingPause(600, 4, outside);
  EXPECT_EQ(screen.delayCount(), 3);
  EXPECT_TRUE(random.scriptUsedUp());
  expectRuleAndRestoredWindow();
}

// Without frames the indicator is not drawn, but the steps wait and draw as
// before and the rule, the erased row 25 and the window end the same.
TEST_F(AnalyzingPauseTest, WithoutFramesTheSameWaitsAndDrawsAndNoIndicator) {
  random.willDraw({1});  // twice the steps
  random.byDefault(9);
  analyzingPause(14 * 30, 4, outside);
  const std::vector<std::string> draws = random.draws();
  const std::int64_t waited = screen.delayedMs();

  screen.setShowsFrames(false);
  screen.forgetRecords();
  // Both runs must be recorded alone, or the second list would also hold the draws of the first.
  // The default answer of 9 stays in force.
  random.forgetDraws();
  screen.moveCursor(17, 6);
  console.setOnDelay([&] { EXPECT_EQ(screen.rowText(25), ""); });
  random.willDraw({1});
  analyzingPause(14 * 30, 4, outside);
  EXPECT_EQ(random.draws(), draws);
  EXPECT_EQ(screen.delayedMs(), waited);
  expectRuleAndRestoredWindow();
}

}  // namespace
}  // namespace zorva
