#pragma once

namespace zorva {

struct KnowledgeBase;
struct Outside;
struct SessionState;

// Zorva brings up a remembered topic: colour 15, a pause of 1500 +
// random(2000) ms, then the topic memory's remark (recallTopic), spoken with
// say; colour 7 at the end. Only called while topics.available is true; with
// every slot free it only clears that flag.
void returnToTopic(const KnowledgeBase& kb, SessionState& state, Outside& outside);

}  // namespace zorva
