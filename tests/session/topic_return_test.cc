/*
 * Checks the remark that leads a conversation back to an earlier topic, using scripted random
 * numbers in place of chance. A test fills the topic slots, scripts the draws in the order the
 * code takes them, calls returnToTopic and then reads the log lines, the remaining slots and the
 * available flag. The order is the pause, random(10) for a slot until a used one is hit, random(5)
 * for forgetting and random(29) for the wording. Draws scripted in another order would answer the
 * wrong question.
 */
#include "session/topic_return.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "knowledge/knowledge_base.h"
#include "platform/posix_files.h"
#include "session/session_state.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

using Draws = std::vector<std::string>;
using Slots = std::array<std::int16_t, kTopicSlots>;

class TopicReturnTest : public ::testing::Test {
 protected:
  TopicReturnTest() {
    // A slot holds an index into topicName, and -1 marks it free, so the tests put 3 or 7 in a
    // slot to name one of these topics.
    kb.topicName[3] = "FAMILY";
    kb.topicName[7] = "YOUR DREAMS";
    state.patientName = "DAN";
    EXPECT_TRUE(state.log.file.createNew(files, folder.file("LOG00001.LOG")));
    state.log.file.setObserver([this](std::string_view line) { logged.emplace_back(line); });
    // Typing draws no typo and no thinking pause.
    random.byDefault(5);
  }

  // The pause before the remark: random(2000), its scaling draw, and a first
  // animation step whose random(255) gives 1 and ends it.
  void scriptPause() { random.willDraw({0, 0, 0, 1}); }

  // The remark's own draws after the pause, from the first draw for a slot.
  std::vector<std::string> drawsAfterPause() const {
    const auto& all = random.draws();
    // The min keeps the start within the list: with fewer than four draws the result is empty
    // instead of starting past the end.
    return std::vector<std::string>(all.begin() + std::min<std::size_t>(4, all.size()), all.end());
  }

  TempFolder folder;
  KnowledgeBase kb;
  SessionState state;
  SteppingClock clock;
  ScriptedConsole console{clock};
  FixedSystemInfo system;
  ScriptedRandom random;
  PosixFiles files;
  // Members are initialised in the order of declaration, so the five that this one is built from
  // have to stay above it.
  Outside outside{console, clock, random, system, files};
  std::vector<std::string> logged;
};

TEST_F(TopicReturnTest, RemarksPutTheTopicAndTheNameInTheirPlaces) {
  struct Case {
    int draw;  // random(29)
    const char* logged;
  };
  const Case cases[] = {
      {0, "Zorva: I THINK WE SHOULD RETURN TO SPEAK ABOUT THE ISSUE OF FAMILY"},
      {2, "Zorva: LET'S GET BACK TO FAMILY, WHICH YOU HAVE MENSIONED QUITE A WHILE AGO"},
      {3, "Zorva: DAN, HOW WOULD YOU LIKE TO TALK ABOUT FAMILY AGAIN?"},
      {9, "Zorva: DAN, EARLIER YOU SPOKE ABOUT FAMILY, DON'T YOU THINK IT IS RELEVANT ANYMORE?"},
      {22, "Zorva: YOU REALLY KEPT ME INTERESTED WHEN YOU SPOKE ABOUT FAMILY... CAN YOU DO IT AGAIN?"},
      {28, "Zorva: I THINK WE'RE MISSING THE POINT HERE, LET'S RETURN A LITTLE BACK TO THE SUBJECT OF FAMILY"},
  };
  for (const Case& c : cases) {
    state.topics.slots = Slots{3, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    state.topics.available = true;
    // The observer appends, so without this the second case would find two lines where it expects
    // one.
    logged.clear();
    scriptPause();
    random.willDraw({0, 0, c.draw});  // slot 1, kept, the remark
    returnToTopic(kb, state, outside);
    EXPECT_EQ(logged, std::vector<std::string>{c.logged}) << c.draw;
    EXPECT_EQ(console.textColor(), 7);
  }
}

TEST_F(TopicReturnTest, DrawsUntilAUsedSlotIsHit) {
  // Two slots are in use, so the result shows that the drawn number picks the slot: draw 2 reaches
  // the third entry, topic 7, and the 3 at the end is left alone.
  state.topics.slots = Slots{-1, -1, 7, -1, -1, -1, -1, -1, -1, 3};
  state.topics.available = true;
  scriptPause();
  random.willDraw({0, 5, 2, 0, 1});  // free, free, slot 3; kept; remark 2
  returnToTopic(kb, state, outside);
  const std::vector<std::string> expected{"random(10)", "random(10)", "random(10)", "random(5)", "random(29)"};
  const auto after = drawsAfterPause();
  ASSERT_GE(after.size(), expected.size());
  // Only the first five draws are compared, because typing the remark makes further ones.
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 5), expected);
  EXPECT_EQ(logged, std::vector<std::string>{"Zorva: WOULD YOU LIKE TO SPEAK AGAIN ABOUT YOUR DREAMS?"});
}

TEST_F(TopicReturnTest, ForgetsTheTopicThreeTimesInFive) {
  struct Case {
    Slots before;
    int forgetDraw;
    Slots after;
    bool available;
  };
  const Slots one{3, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  const Slots none{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  const Slots two{3, 7, -1, -1, -1, -1, -1, -1, -1, -1};
  // Draws 0 and 1 keep the topic, and 2 to 4 free its slot. The flag falls only when no used slot
  // is left: in the last case 3 is forgotten, but 7 remains and available stays true.
  const Case cases[] = {
      {one, 0, one, true},
      {one, 1, one, true},
      {one, 2, none, false},
      {one, 4, none, false},
      {two, 3, Slots{-1, 7, -1, -1, -1, -1, -1, -1, -1, -1}, true},
  };
  for (const Case& c : cases) {
    state.topics.slots = c.before;
    state.topics.available = true;
    scriptPause();
    random.willDraw({0, c.forgetDraw, 0});
    returnToTopic(kb, state, outside);
    EXPECT_EQ(state.topics.slots, c.after) << c.forgetDraw;
    EXPECT_EQ(state.topics.available, c.available) << c.forgetDraw;
  }
}

TEST_F(TopicReturnTest, EmptyMemorySaysNothingAndDrawsNothing) {
  state.topics.available = true;
  // The slots are left as a new state has them, with only the flag claiming a topic. The call has
  // to notice this before its first draw, since drawing until a used slot is hit could not end
  // here, and it lowers the flag.
  returnToTopic(kb, state, outside);
  EXPECT_TRUE(logged.empty());
  EXPECT_TRUE(random.draws().empty());
  EXPECT_FALSE(state.topics.available);
}

}  // namespace
}  // namespace zorva
