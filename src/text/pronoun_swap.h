#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/short_text.h"
#include "text/grammar_repair.h"

namespace zorva {

class Random;

inline constexpr int kPronounEntries = 55;  // with YOUR SELF, the forms typed without an apostrophe, WE and the negatives of BE

struct PronounEntry {
  // Room for the longest row, " WEREN'T YOU ".
  ShortText source{13};
  // The row's target in the style the table holds: a view of the row's own
  // constant text, so that a change of style copies no text.
  std::string_view target;
  // The word sieve's anchor of source (word_sieve.h), set with it; 0, which
  // has the row looked for in every text, until then.
  std::uint32_t anchor = 0;
};

// The pronoun table, refilled every non-blank turn.
struct PronounTable {
  std::array<PronounEntry, kPronounEntries> entries{};
  int contractionStyle = 1;
  bool built = false;
  int filledStyle = 0;  // the style the entries hold; 0 before the first fill
};

// The tables the swap works with: its own and the grammar repair's.
struct SwapTables {
  PronounTable pronouns;
  GrammarTable grammar;
};

// Fills table.entries with the targets of contraction style 1 or 2 (any
// other number is taken as 1) and sets table.contractionStyle.
void buildPronounTable(int style, PronounTable& table);

// Turns first and second person round in text (I AM becomes YOU ARE, YOUR
// becomes MY), upper-cases it and hands it to the grammar repair. Callers pad
// text with a space at each end so that words at its edges match. A few words
// are read by their neighbours first (word_senses.h); wordsBefore are the
// words that stood before text, such as the key before an echo.
//
// The three stages, word senses, this swap and the grammar repair, share one
// rule of case: small letters mean already settled. Every source they look
// for is in capitals and everything they write is in small letters, so that
// what one row or pass has written is never matched again, by a later row
// or a later stage (the swap's "me" is not the patient's ME); each loop ends
// because every replacement takes capitals out and puts none in. Where a
// stage hands the text on, it upper-cases it: the swap before the repair,
// the repair at its end, so that the reply is all capitals again.
//
// The first swap of a run reseeds random from the clock, draws random(2) + 1
// as its style and fills the table itself, then sets tables.pronouns.built,
// which is never reset; later swaps use the table as the turn filled it last.
void swapPronouns(ShortText& text, SwapTables& tables, Random& random, std::string_view wordsBefore = {});

}  // namespace zorva
