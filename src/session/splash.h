#pragma once

namespace zorva {

struct Outside;
struct SessionState;

// The title screen: the framed banners, the address line and the staged
// loading sequence of about four seconds, then the ready prompt. Sets
// authorName. False when the patient pressed Q (the program ends); true
// with the screen cleared, light grey and the cursor at the top left.
[[nodiscard]] bool showSplash(SessionState& state, Outside& outside);

}  // namespace zorva
