/*
 * Checks how rememberTopic fills a fixed row of ten slots, where -1 marks a free one, and how
 * emptyTopicMemory clears it. The draw log shows that random is asked only when the row is full
 * and the group is new.
 */
#include "knowledge/topic_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace zorva {
namespace {

using Draws = std::vector<std::string>;
using Slots = std::array<std::int16_t, kTopicSlots>;

TEST(TopicMemoryTest, FreeSlotsFillFromTheFirstAndAGroupTakesOneSlot) {
  TopicMemory topics;
  ScriptedRandom random;
  rememberTopic(7, topics, random);
  rememberTopic(3, topics, random);
  rememberTopic(7, topics, random);
  EXPECT_EQ(topics.slots, (Slots{7, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(topics.available);
  EXPECT_TRUE(random.draws().empty());
}

TEST(TopicMemoryTest, EleventhTopicReplacesARandomOne) {
  TopicMemory topics;
  ScriptedRandom random;
  for (int group = 1; group <= 10; ++group) rememberTopic(group, topics, random);
  EXPECT_TRUE(random.draws().empty());

  rememberTopic(5, topics, random);  // already there: no draw
  EXPECT_TRUE(random.draws().empty());

  // The draw is a zero-based slot index: 3 picks the fourth slot, so group 11 takes the place of
  // group 4 and the rest keep their order.
  random.willDraw({3});
  rememberTopic(11, topics, random);
  EXPECT_EQ(random.draws(), Draws{"random(10)"});
  EXPECT_EQ(topics.slots, (Slots{1, 2, 3, 11, 5, 6, 7, 8, 9, 10}));
}

TEST(TopicMemoryTest, EmptyingFreesEverySlot) {
  TopicMemory topics;
  ScriptedRandom random;
  rememberTopic(4, topics, random);
  rememberTopic(9, topics, random);
  emptyTopicMemory(topics);
  EXPECT_EQ(topics.slots, (Slots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_FALSE(topics.available);
}

}  // namespace
}  // namespace zorva
