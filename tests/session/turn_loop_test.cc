#include "session/turn_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/kb_from_records.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

TEST(TurnLoopTest, TheRatioIsZeroOnTheFirstTurnAndWhileTheCounterStandsAtZero) {
  struct Case {
    std::uint16_t turnCount;
    std::int16_t mannersScore;
    double ratio;
  } cases[] = {{1, 30, 0}, {0, 30, 0}, {10, 24, 2.4}, {2, 5, 2.5}, {65535, 32767, 32767.0 / 65535}};
  for (const auto& c : cases) {
    SessionState state;
    state.turnCount = c.turnCount;
    state.mannersScore = c.mannersScore;
    EXPECT_DOUBLE_EQ(mannersRatioOf(state), c.ratio) << c.turnCount;
  }
}

// A conversation already under way: the turn loop entered at its head with
// the window from row 4, every chance answered 1 unless pinned.
class TurnLoopRunTest : public SpeechFixture {
 protected:
  TurnLoopRunTest() {
    random.byDefault(1);
    state.windowTop = 4;
  }

  Outcome run(int turnsSoFar) {
    state.turnCount = static_cast<std::uint16_t>(turnsSoFar);
    state.quoteCount = static_cast<std::int16_t>(2 * turnsSoFar - 2);
    return runTurnLoop(kb, state, outside);
  }

  int reseeds() const { return static_cast<int>(std::count(random.draws().begin(), random.draws().end(), "reseed")); }

  KnowledgeBase kb = kbFromRecords({"K Klast", "R GO ON.", "R I SEE."});
};

TEST_F(TurnLoopRunTest, OneLineAddsAtMostFifteenPointsOfSwearing) {
  // Turn 40: each of the six words alone is worth 14 or 21 points.
  screen.typeKeys("fuck dick bitch suck cock shit\rqxq\r");
  EXPECT_EQ(run(39), Outcome::End);
  EXPECT_EQ(state.mannersScore, 15);
  EXPECT_EQ(state.turnCount, 41);
}

TEST_F(TurnLoopRunTest, ABlankLineIsScreenedBeforeTheReseed) {
  screen.typeKeys("   \rqxq\r");
  EXPECT_EQ(run(0), Outcome::End);
  EXPECT_EQ(reseeds(), 1);  // the exit word's turn only
  EXPECT_EQ(state.mannersScore, 1);  // random(3) + 1 div 2
}

}  // namespace
}  // namespace zorva
