#pragma once

#include <cstdint>

#include "common/short_text.h"
#include "text/turn_lines.h"

namespace zorva {

class Random;

// Tidies the typed line in place: a space after each run of the sentence
// marks ! ? . , ; and then every run of spaces made one space. The line keeps
// at most 255 characters before a zero byte; every byte after the text is 0.
void prepareRawLine(RawLine& rawLine);

// True when every one of the 256 bytes is a space or a zero byte.
bool lineIsBlank(const RawLine& rawLine);

// True when at least one of the 256 bytes is a letter A to Z or a to z.
bool lineHasLetter(const RawLine& rawLine);

// Builds the two forms of the line from lines.rawLine: lines.fullLine, the
// whole line in capitals with one space at each end, and lines.patientLine,
// the line with its marks . , ! ? | : " ; made spaces, the grave accent made
// an apostrophe, trailing spaces dropped, in capitals with one space at each
// end; a lone q becomes " QUIT ". True when the line is exactly the exit word
// qxq; patientLine is then left as it was.
[[nodiscard]] bool buildTurnLines(TurnLines& lines);

// The patientLine that buildTurnLines would build from rawLine, without
// changing anything (for the exit word, the line it screens to).
ShortText screenedLineOf(const RawLine& rawLine);

// Bad-manners points for the swear words in patientLine: each word of the
// table found (once per line, wherever it stands, also inside a longer word)
// draws random(range) and adds turnCount div its divisor.
int swearPenalty(const ShortText& patientLine, std::uint16_t turnCount, Random& random);

// Points forgiven for apologies: each row of the table found in patientLine
// draws random(range) once, however many of its phrases occur.
int apologyCredit(const ShortText& patientLine, Random& random);

// Poor English: a letter four times in a row, a run of more than 17 letters,
// or, over the whole line, more than four consonants with no vowel or with at
// least six consonants per vowel.
bool isBadEnglish(const ShortText& patientLine);

}  // namespace zorva
