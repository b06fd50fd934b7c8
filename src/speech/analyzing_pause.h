#pragma once

#include <cstdint>

namespace zorva {

struct Outside;

// The pause before Zorva speaks. Draws the rule on screen row 24, shows the
// "Analyzing..." indicator on row 25 (columns 34 to 45) with a white
// highlight sweeping along it, one step per 30 ms of duration (a draw may
// double, quadruple, halve, third or fifth the steps, and any step may end it
// early), erases the indicator, then makes screen rows top to 23 the current
// window with the cursor in column 1 of the window row it was on. A duration
// below 30 shows no indicator: callers use 0 to redraw the rule and restore
// the conversation window. Leaves the text colour white.
void analyzingPause(std::uint16_t duration, int top, Outside& outside);

}  // namespace zorva
