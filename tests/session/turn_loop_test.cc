#include "session/turn_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "author/speech_trace.h"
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

// Every chance of the turn pinned to act: a manners warning and ending, the
// previous line, the memorised line, the long-talk and too-short remarks all
// stand ready (the topic return is left to the whole conversations, as the
// exit word's turn would take it). A care line still gets its care reply,
// with no points for its swearing, and is not memorised; the short line
// after it gets a follow-up.
TEST_F(TurnLoopRunTest, ACareLineGetsItsReplyWhateverTheChances) {
  kb = kbFromRecords({"K WANT TO DIE", "C", "R PLEASE CALL A CRISIS LINE NOW.", "R WHO CAN YOU CALL?", "K NO", "F",
                      "R THAT IS ALL RIGHT.", "K MOTHER", "R TELL ME ABOUT HER.", "K Klast", "R GO ON.",
                      "R I SEE."});
  random.byDefault(0, 0.0);
  random.whenDrawing(46, 1);
  openLog();
  state.lines.patientLine = " MY MOTHER IS KIND ";
  state.memoryHeld = true;
  state.memoryLine = " MY MOTHER ";
  state.mannersScore = 150;  // a ratio of 3 at turn 50
  screen.typeKeys("damn it, I want to die\rno\rqxq\r");
  EXPECT_EQ(run(49), Outcome::End);
  const std::string log = logText();
  const std::size_t care = log.find("Zorva: PLEASE CALL A CRISIS LINE NOW.\r\n");
  EXPECT_NE(care, std::string::npos) << log;
  EXPECT_NE(log.find("Zorva: THAT IS ALL RIGHT.\r\n", care), std::string::npos) << log;
  EXPECT_EQ(state.mannersScore, 150);
  EXPECT_TRUE(state.memoryHeld);
  EXPECT_EQ(state.memoryLine, " MY MOTHER ");
  EXPECT_FALSE(state.careFollowUp);
}

// Each chance that may take the place of a reply, pinned to act, once for a
// line of a tender group and once for a like line of an unmarked group. The
// tender line gets its own group's reply every time; the unmarked one what
// the chance gives.
TEST_F(TurnLoopRunTest, ATenderLineGetsItsReplyWhereAChanceWouldActOnAnother) {
  kb = kbFromRecords({"K LONELY", "T", "R I AM HERE WITH YOU.", "K SAD", "R WHAT MAKES YOU SAD?", "K MOTHER",
                      "S YOUR MOTHER", "R TELL ME ABOUT HER.", "K Klast", "R GO ON."});
  struct Case {
    const char* chance;
    const char* tenderLine;
    const char* otherLine;
    const char* otherSource;  // the start of what answers the unmarked line
    int drawing;              // the random(n) pinned to 0; 0 for the previous-line real
    int turnsSoFar;
  } cases[] = {
      {"topic return", "i feel so lonely", "i feel so sad", "topic", 46, 10},
      {"too short", "lonely", "sad", "screen too-short", 13, 10},
      {"bad English", "i feel sooooo lonely", "i feel sooooo sad", "screen bad-english", 7, 10},
      {"long talk", "i feel so lonely", "i feel so sad", "long-talk", 40, 49},
      {"previous line", "i feel so lonely", "i feel so sad", "previous key \" MOTHER \"", 0, 10},
  };
  int runs = 0;
  for (const Case& c : cases) {
    for (const bool tender : {true, false}) {
      SCOPED_TRACE(std::string(c.chance) + (tender ? ", tender" : ", unmarked"));
      state.mannersScore = 0;
      state.topics = TopicMemory{};
      state.topics.slots[1] = 3;  // where the topic return's random(10) of 1 looks
      state.topics.available = true;
      state.memoryHeld = false;
      ASSERT_TRUE(state.log.file.createNew(files, folder.file("run" + std::to_string(++runs) + ".log")));
      random = ScriptedRandom{};
      random.byDefault(1, 0.9);
      if (c.drawing > 0) random.whenDrawing(c.drawing, 0);
      if (c.drawing == 0) random.byDefault(1, 0.0);
      state.lines.patientLine = " MY MOTHER ";
      std::vector<std::string> sources;
      traceSpeech(state, nullptr, [&sources](std::string_view, const std::string& source) {
        sources.push_back(source);
      });
      screen.typeKeys(std::string(tender ? c.tenderLine : c.otherLine) + "\r");
      // The exit word's turn, with no chance pinned.
      screen.setIdle([this](ScriptedConsole& keys) {
        random = ScriptedRandom{};
        random.byDefault(1, 0.9);
        keys.typeKeys("qxq\r");
      });
      EXPECT_EQ(run(c.turnsSoFar), Outcome::End);
      ASSERT_EQ(sources.size(), 1u);
      if (tender)
        EXPECT_EQ(sources[0], "tender key \" LONELY \" group 1 reply 1");
      else
        EXPECT_EQ(sources[0].rfind(c.otherSource, 0), 0u) << sources[0];
    }
  }
}

}  // namespace
}  // namespace zorva
