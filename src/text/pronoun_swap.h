#pragma once

#include <string_view>

namespace zorva {

class Random;
class ShortText;
struct SessionState;

// Fills state.pronounTable with the targets of contraction style 1 or 2 (any
// other number is taken as 1) and sets state.contractionStyle.
void buildPronounTable(int style, SessionState& state);

// Turns first and second person round in text (I AM becomes YOU ARE, YOUR
// becomes MY), upper-cases it and hands it to the grammar repair. Callers pad
// text with a space at each end so that words at its edges match. A few words
// are read by their neighbours first (word_senses.h); wordBefore is the word
// that stood before text, such as the last word of the key before an echo.
//
// The first swap of a run reseeds random from the clock, draws random(2) + 1
// as its style and fills the table itself, then sets state.pronounTableBuilt,
// which is never reset; later swaps use the table as the turn filled it last.
void swapPronouns(ShortText& text, SessionState& state, Random& random, std::string_view wordBefore = {});

}  // namespace zorva
