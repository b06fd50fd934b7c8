#include "remarks/closing_remarks.h"

#include "calendar/calendar_word.h"
#include "common/clock.h"
#include "common/outside.h"
#include "console/console.h"
#include "speech/say.h"
#include "remarks/remark_phrases.h"
#include "session/session_state.h"

namespace zorva {

void quitQuestion(SessionState& state, Outside& outside) {
  outside.console.setTextColor(15);
  say(chooseRemark(quitQuestionPhrases(), outside.random, state.patientName), state, outside);
}

void goodbyeRemark(const ShortText& word, SessionState& state, Outside& outside) {
  say(chooseRemark(goodbyePhrases(), outside.random, state.patientName, word), state, outside);
}

void mannersFarewell(SessionState& state, Outside& outside) {
  ShortText word;
  calendarWord(word, outside.clock.now(), outside.random);
  say(chooseRemark(mannersFarewellPhrases(), outside.random, state.patientName, word), state, outside);
}

}  // namespace zorva
