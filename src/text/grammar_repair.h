#pragma once

#include <string_view>

namespace zorva {

class Random;
class ShortText;
struct SessionState;

// Mends what the pronoun swap leaves behind (ME WAS, IF ME, TO I), restores
// apostrophes, writes small numbers in words and drops doubled words and
// double negatives, then upper-cases the text. Expects a text in capitals
// with a space at each end; replacements past the text's capacity are cut.
//
// The first call of a run builds the table into state.grammarTargets: it
// reseeds random from the clock and draws random(2) nine times, for WE WAS
// first and then for DONT, CANT, DIDNT, DOESNT, COULDNT, SHOULDNT, WOULDNT
// and MAYNT; a draw of 0 picks the second form of that row. It then sets
// state.grammarTableBuilt, which is never reset, so the forms hold for the
// whole run.
void repairGrammar(ShortText& text, SessionState& state, Random& random);

// The source of a row of the table (0 to kGrammarRows - 1), in the order the
// rows are applied; its target is state.grammarTargets[row].
std::string_view grammarSource(int row);

}  // namespace zorva
