#include "remarks/opening_remarks.h"

#include "common/outside.h"
#include "console/console.h"
#include "speech/say.h"
#include "remarks/remark_phrases.h"
#include "session/session_state.h"

namespace zorva {

void chooseNamePrompt(SessionState& state, Outside& outside) {
  ShortText prompt = chooseRemark(namePromptPhrases(), outside.random, state.patientName);
  outside.console.clearWindow();
  outside.console.setTextColor(15);
  state.namePrompt = prompt;
}

void greetingRemark(const ShortText& word, SessionState& state, Outside& outside) {
  say(chooseRemark(greetingPhrases(), outside.random, state.patientName, word), state, outside);
}

}  // namespace zorva
