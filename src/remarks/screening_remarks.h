#pragma once

#include "common/short_text.h"

namespace zorva {

struct SessionState;
struct Outside;
class Random;

// Zorva's answers to the lines the screens turn down, her remark on a long
// conversation and her warning about bad manners. Each makes one draw
// random(N) over its family and fills in state.patientName where the phrase
// has a place for it. The speaking ones hand the text to say, which types it
// out and logs it; when and with which pause they are used is the turn
// loop's business.

// Blank line. Entry 6 has no phrase: it only starts a new line on the
// screen, and nothing is logged.
void blankRemark(SessionState& state, Outside& outside);
void repeatRemark(SessionState& state, Outside& outside);
void tooShortRemark(SessionState& state, Outside& outside);
void tooLongRemark(SessionState& state, Outside& outside);
void badEnglishRemark(SessionState& state, Outside& outside);
void mannersWarning(SessionState& state, Outside& outside);

// Replaces the whole of text by a remark on the length of the conversation;
// nothing is shown. The caller finishes and speaks it like any reply.
void longTalkRemark(ShortText& text, SessionState& state, Random& random);

}  // namespace zorva
