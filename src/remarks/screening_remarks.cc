#include "remarks/screening_remarks.h"

#include "common/outside.h"
#include "console/console.h"
#include "speech/say.h"
#include "remarks/remark_phrases.h"
#include "session/session_state.h"

namespace zorva {

namespace {

void sayRemark(std::span<const RemarkEntry> family, SessionState& state, Outside& outside) {
  say(chooseRemark(family, outside.random, state.patientName), state, outside);
}

}  // namespace

void blankRemark(SessionState& state, Outside& outside) {
  ShortText text = chooseRemark(blankRemarkPhrases(), outside.random, state.patientName);
  if (text.empty()) {
    outside.console.newLine();
  } else {
    say(text, state, outside);
  }
}

void repeatRemark(SessionState& state, Outside& outside) {
  sayRemark(repeatRemarkPhrases(), state, outside);
}

void tooShortRemark(SessionState& state, Outside& outside) {
  sayRemark(tooShortRemarkPhrases(), state, outside);
}

void tooLongRemark(SessionState& state, Outside& outside) {
  sayRemark(tooLongRemarkPhrases(), state, outside);
}

void badEnglishRemark(SessionState& state, Outside& outside) {
  sayRemark(badEnglishRemarkPhrases(), state, outside);
}

void mannersWarning(SessionState& state, Outside& outside) {
  sayRemark(mannersWarningPhrases(), state, outside);
}

void longTalkRemark(ShortText& text, SessionState& state, Random& random) {
  text = chooseRemark(longTalkRemarkPhrases(), random, state.patientName);
}

}  // namespace zorva
