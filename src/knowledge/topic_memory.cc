#include "knowledge/topic_memory.h"

#include <algorithm>

#include "common/random.h"
#include "session/session_state.h"

namespace zorva {

namespace {

constexpr std::int16_t kFreeSlot = -1;

}  // namespace

void emptyTopicMemory(SessionState& state) {
  state.topicSlots.fill(kFreeSlot);
  state.topicAvailable = false;
}

void rememberTopic(int group, SessionState& state, Random& random) {
  auto& slots = state.topicSlots;
  if (std::find(slots.begin(), slots.end(), group) == slots.end()) {
    auto freeSlot = std::find(slots.begin(), slots.end(), kFreeSlot);
    if (freeSlot != slots.end())
      *freeSlot = static_cast<std::int16_t>(group);
    else
      slots[random.random(kTopicSlots)] = static_cast<std::int16_t>(group);
  }
  state.topicAvailable = true;
}

}  // namespace zorva
