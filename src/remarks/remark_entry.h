#pragma once

#include <span>

#include "common/short_text.h"

namespace zorva {

class Random;

// One entry of a remark family: its text, with "[name]" where the patient's
// name goes in and "[word]" where the calendar word does. An entry with an
// empty text is the one that has no phrase at all (the blank-line remark that
// only starts a new line). A single pointer for each entry keeps the
// families small.
struct RemarkEntry {
  const char* text = "";
};

// The entry's text with name and word put in their places; a
// ShortText(255), cut silently at its capacity. Empty for an entry with no
// phrase.
ShortText composeRemark(const RemarkEntry& entry, const ShortText& name, const ShortText& word);

// One draw random(N) over the family's N entries; entry k + 1 (index k) for
// draw k, composed with name and word. Every entry counts on its own, so a
// text listed twice comes twice as often.
ShortText chooseRemark(std::span<const RemarkEntry> family, Random& random, const ShortText& name,
                       const ShortText& word = ShortText());

}  // namespace zorva
