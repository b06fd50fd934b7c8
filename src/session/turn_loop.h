#pragma once

#include "session/outcome.h"

namespace zorva {

struct KnowledgeBase;
struct Outside;
struct SessionState;

// The conversation: turn after turn until the patient leaves for a new
// patient (NewPatient) or the program is to end (End: the quit menu's Q, the
// manners prompt, or the exit word, which closes the log without its ending
// lines). Entered after the greeting, with the conversation window current.
[[nodiscard]] Outcome runTurnLoop(const KnowledgeBase& kb, SessionState& state, Outside& outside);

// mannersScore / turnCount as a real; 0 while turnCount is 1 (or 0, after
// the counter has wrapped round).
double mannersRatioOf(const SessionState& state);

}  // namespace zorva
