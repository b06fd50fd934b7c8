#pragma once

#include <array>
#include <string_view>

#include "common/short_text.h"
#include "text/grammar_repair.h"

namespace zorva {

class Random;

inline constexpr int kPronounEntries = 47;  // with YOUR SELF, the forms typed without an apostrophe and WE

struct PronounEntry {
  ShortText source{12};
  ShortText target{12};
};

// The pronoun table, refilled every non-blank turn.
struct PronounTable {
  std::array<PronounEntry, kPronounEntries> entries{};
  int contractionStyle = 1;
  bool built = false;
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
// The first swap of a run reseeds random from the clock, draws random(2) + 1
// as its style and fills the table itself, then sets tables.pronouns.built,
// which is never reset; later swaps use the table as the turn filled it last.
void swapPronouns(ShortText& text, SwapTables& tables, Random& random, std::string_view wordsBefore = {});

}  // namespace zorva
