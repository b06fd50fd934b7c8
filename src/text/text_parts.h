#pragma once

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
// The same in place: the text keeps its length and capacity.
void upperCaseInPlace(ShortText& text);

}  // namespace zorva
