#pragma once

#include "common/short_text.h"

namespace zorva {

struct SessionState;
struct Outside;

// The quit question, the goodbye and the farewell for bad manners. Each
// makes one draw random(N) over its family, fills in state.patientName and a
// calendar word, and says the result.

// Sets the text colour to white (15), then says the question.
void quitQuestion(SessionState& state, Outside& outside);

// Says a goodbye; word is the calendar word it may use.
void goodbyeRemark(const ShortText& word, SessionState& state, Outside& outside);

// Makes a fresh calendar word from the clock (its draws come first), then
// says the farewell.
void mannersFarewell(SessionState& state, Outside& outside);

}  // namespace zorva
