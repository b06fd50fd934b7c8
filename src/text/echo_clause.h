#pragma once

#include <string_view>

namespace zorva {

class ShortText;

// Written into the echo's copy of the line where a punctuation mark ended a
// clause, in place of the space after the mark; typed lines never hold it
// (CP437 240).
inline constexpr unsigned char kClauseMark = 240;

// Where the echo's clause ends: the position (from 1) of the first clause
// mark, or of the space before the first word that begins another clause,
// so that the echo is the text before it; 0 when the clause runs on to the
// end. echo is the patient's words in capitals after the key, beginning with
// a space; wordBefore is the key's last word.
//
// A word counts only as a whole word, with a space or the clause mark after
// it. AND, BUT, THOUGH and IN ADDITION always begin another clause. IF does,
// except after a verb that asks or weighs (SAID IF, ASKED ME IF, NOT SURE IF).
// EVEN does before a conjunction, a preposition or a new subject (EVEN WHEN,
// EVEN IN A CROWD, EVEN MY MUM) and where nothing follows it, but not as an
// adverb before a verb or NOT (DOESN'T EVEN CALL). SO does before a new
// subject (SO I STAY IN BED, SO HERE I AM), not as an adverb (SO TIRED).
[[nodiscard]] int clauseEndOf(const ShortText& echo, std::string_view wordBefore);

// A word said twice about a comma (VERY, VERY SICK; NO, NO) is one clause:
// the clause mark between them becomes a space again.
void joinRepeatedWords(ShortText& echo);

// Takes from the end of echo the words that cannot end a clause (A, THE, MY,
// VERY, ...), each with the spaces around it, as a cut may leave them: of
// " SAD ABOUT THE" only " SAD ABOUT" is left. When what is left then ends in
// a verb that wants what followed it (" IS VERY": " IS"), nothing is left,
// so that the fallback echo serves. An echo that ends in another word is
// left as it is, spaces and all.
void dropDanglingWords(ShortText& echo);

}  // namespace zorva
