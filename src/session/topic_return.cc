/*
 * Brings a remembered topic back into the talk, or, when none is left, clears the flag that the
 * turn loop checks before it tries again.
 */
#include "session/topic_return.h"

#include <cstdint>

#include "common/outside.h"
#include "common/random.h"
#include "console/console.h"
#include "knowledge/topic_memory.h"
#include "session/session_state.h"
#include "speech/analyzing_pause.h"
#include "speech/say.h"

namespace zorva {

void returnToTopic(const KnowledgeBase& kb, SessionState& state, Outside& outside) {
  // With every slot free the pick would never end.
  if (!anyTopicRemembered(state.topics)) {
    state.topics.available = false;
    return;
  }
  outside.console.setTextColor(kWhite);
  // Lasts 1500 to 3499 ms. Its draw comes before those of recallTopic, so swapping the two would
  // change what a given seed produces.
  analyzingPause(static_cast<std::uint16_t>(1500 + outside.random.random(2000)), state.windowTop, outside);
  const ShortText remark = recallTopic(kb, state.topics, state.patientName, outside.random);
  say(remark, state.voice(SpeechSource::Topic), outside);
  outside.console.setTextColor(kLightGrey);
}

}  // namespace zorva
