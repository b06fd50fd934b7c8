#include "knowledge/topic_memory.h"

#include <gtest/gtest.h>

#include "session/session_state.h"
#include "support/scripted_random.h"

namespace zorva {
namespace {

using Draws = std::vector<std::string>;
using Slots = std::array<std::int16_t, kTopicSlots>;

TEST(TopicMemoryTest, FreeSlotsFillFromTheFirstAndAGroupTakesOneSlot) {
  SessionState state;
  ScriptedRandom random;
  rememberTopic(7, state, random);
  rememberTopic(3, state, random);
  rememberTopic(7, state, random);
  EXPECT_EQ(state.topicSlots, (Slots{7, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(state.topicAvailable);
  EXPECT_TRUE(random.draws().empty());
}

TEST(TopicMemoryTest, EleventhTopicReplacesARandomOne) {
  SessionState state;
  ScriptedRandom random;
  for (int group = 1; group <= 10; ++group) rememberTopic(group, state, random);
  EXPECT_TRUE(random.draws().empty());

  rememberTopic(5, state, random);  // already there: no draw
  EXPECT_TRUE(random.draws().empty());

  random.willDraw({3});
  rememberTopic(11, state, random);
  EXPECT_EQ(random.draws(), Draws{"random(10)"});
  EXPECT_EQ(state.topicSlots, (Slots{1, 2, 3, 11, 5, 6, 7, 8, 9, 10}));
}

TEST(TopicMemoryTest, EmptyingFreesEverySlot) {
  SessionState state;
  ScriptedRandom random;
  rememberTopic(4, state, random);
  rememberTopic(9, state, random);
  emptyTopicMemory(state);
  EXPECT_EQ(state.topicSlots, (Slots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_FALSE(state.topicAvailable);
}

}  // namespace
}  // namespace zorva
