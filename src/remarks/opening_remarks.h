#pragma once

#include "common/short_text.h"
#include "remarks/closing_remarks.h"  // the closing families: one include gives both

namespace zorva {

struct SessionState;
struct Outside;

// The name prompt and the greeting. Each makes one draw random(N) over its
// family; [name] is state.patientName.

// Draws a prompt, then clears the current window and sets the text colour to
// white (15), and stores the prompt in state.namePrompt without showing it.
// The prompt begins with "~ ", so say shows it without the "~" and does not
// log it.
void chooseNamePrompt(SessionState& state, Outside& outside);

// Says a greeting; word is the calendar word it may use.
void greetingRemark(const ShortText& word, SessionState& state, Outside& outside);

}  // namespace zorva
