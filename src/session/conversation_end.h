#pragma once

#include "session/outcome.h"

namespace zorva {

struct Outside;
struct SessionState;

// Sets the text colour to white, then says the quit question.
void askToQuit(SessionState& state, Outside& outside);

// The patient asked to leave: Zorva asks whether they are sure and offers
// the menu Quit / Continue / New patient on row 25. Continue goes back to
// the turn loop; NewPatient comes back after the log is ended and the restart
// prompt answered; End after the goodbye, the terminate prompt, the ended log
// and the roll-up of the screen.
[[nodiscard]] Outcome quitConversation(SessionState& state, Outside& outside);

// Zorva ends the conversation for bad manners: her farewell, the log line
// "Zorva ended the conversation.", then N for a new patient (NewPatient) or
// any other key for the end of the program (End, after the roll-up).
[[nodiscard]] Outcome endForManners(SessionState& state, Outside& outside);

}  // namespace zorva
