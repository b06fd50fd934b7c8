#pragma once

#include <array>
#include <string_view>

namespace zorva {

class Random;
class ShortText;

inline constexpr int kGrammarRows = 216;  // with WHOS beside its sisters, ISNT, ARENT, HASNT and WONT

// The target each row of the grammar table holds, drawn once per run.
struct GrammarTable {
  std::array<std::string_view, kGrammarRows> targets{};
  bool built = false;
};

// Mends what the pronoun swap leaves behind (ME WAS, IF ME, TO I), restores
// apostrophes, writes small numbers in words and drops doubled words and
// double negatives, then upper-cases the text. Expects a text in capitals
// with a space at each end; replacements past the text's capacity are cut.
//
// The first call of a run builds the table into table.targets: it
// reseeds random from the clock and draws random(2) nine times, for WE WAS
// first and then for DONT, CANT, DIDNT, DOESNT, COULDNT, SHOULDNT, WOULDNT
// and MAYNT; a draw of 0 picks the second form of that row. It then sets
// table.built, which is never reset, so the forms hold for the whole run.
void repairGrammar(ShortText& text, GrammarTable& table, Random& random);

// The source of a row of the table (0 to kGrammarRows - 1), in the order the
// rows are applied; its target is GrammarTable::targets[row].
std::string_view grammarSource(int row);

}  // namespace zorva
