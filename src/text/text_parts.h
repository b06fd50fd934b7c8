#pragma once

#include <bitset>
#include <string_view>

#include "common/short_text.h"

namespace zorva {

// The first n characters of text; the whole text when n is at least its
// length; empty when n is 0 or less.
ShortText leftPart(const ShortText& text, int n);

// The last n characters of text; the whole text when n is at least its
// length; empty when n is 0 or less.
ShortText rightPart(const ShortText& text, int n);

// A copy with a to z turned into A to Z; every other byte, those above 127
// included, stays as it is.
ShortText upperCase(const ShortText& text);

// The characters that open a word of a text: those right after a space.
using WordInitials = std::bitset<256>;
WordInitials wordInitials(const ShortText& text);
// False when source, a space and then a word, cannot occur in a text whose
// words open with these initials.
inline bool mayHold(const WordInitials& initials, std::string_view source) {
  return source.size() < 2 || source[0] != ' ' || initials[static_cast<unsigned char>(source[1])];
}

}  // namespace zorva
