#pragma once

namespace zorva {

class Random;
struct KnowledgeBase;
struct Outside;
struct SessionState;

// The topic memory: ten slots of group numbers in SessionState::topicSlots
// (-1 for a free slot), with topicAvailable true exactly while a slot is used.

// Frees every slot; topicAvailable becomes false.
void emptyTopicMemory(SessionState& state);

// Stores group unless a slot holds it already: in the free slot with the
// lowest number, or, with all ten used, in slot random(10) + 1 in place of
// the topic there. topicAvailable becomes true.
void rememberTopic(int group, SessionState& state, Random& random);

// Zorva brings up a remembered topic: colour 15, a pause of 1500 +
// random(2000) ms, a used slot drawn with random(10) until one is hit, the
// slot forgotten when random(5) gives 2, 3 or 4, then one of the 29 topic
// remarks, drawn with random(29), spoken with say; colour 7 at the end.
// Only called while topicAvailable is true.
void returnToTopic(const KnowledgeBase& kb, SessionState& state, Outside& outside);

}  // namespace zorva
