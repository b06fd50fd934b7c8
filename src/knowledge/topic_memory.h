#pragma once

#include <array>
#include <cstdint>

#include "common/short_text.h"

namespace zorva {

class Random;
struct KnowledgeBase;

inline constexpr int kTopicSlots = 10;

// The topic memory (per conversation): ten slots of group numbers (-1 for a
// free slot), with available true exactly while a slot is used.
struct TopicMemory {
  std::array<std::int16_t, kTopicSlots> slots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool available = false;
};

// Frees every slot; available becomes false.
void emptyTopicMemory(TopicMemory& topics);

// Stores group unless a slot holds it already: in the free slot with the
// lowest number, or, with all ten used, in slot random(10) + 1 in place of
// the topic there. available becomes true.
void rememberTopic(int group, TopicMemory& topics, Random& random);

// Whether any slot holds a topic.
bool anyTopicRemembered(const TopicMemory& topics);

// The remark with which Zorva brings up a remembered topic: a used slot
// drawn with random(10) until one is hit, the slot forgotten when random(5)
// gives 2, 3 or 4, then one of the 29 topic remarks, drawn with random(29),
// with patientName where it has a place for it. Only called while a slot is
// used.
ShortText recallTopic(const KnowledgeBase& kb, TopicMemory& topics, const ShortText& patientName, Random& random);

}  // namespace zorva
