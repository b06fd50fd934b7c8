/*
 * Takes either end of a text, or all of it in capitals, as a new ShortText, and can also
 * upper-case in place.
 */
#include "text/text_parts.h"

#include "common/words.h"

namespace zorva {

ShortText leftPart(const ShortText& text, int n) {
  if (n <= 0) return ShortText();
  return text.copy(1, n);
}

ShortText rightPart(const ShortText& text, int n) {
  if (n <= 0) return ShortText();
  if (n >= text.length()) return text.copy(1, text.length());
  // Positions start at 1: of 5 characters, the last 2 begin at 4.
  return text.copy(text.length() - n + 1, n);
}

ShortText upperCase(const ShortText& text) {
  ShortText result(ShortText::kMaxCapacity, text.view());
  upperCaseInPlace(result);
  return result;
}

void upperCaseInPlace(ShortText& text) {
  for (char& c : text.chars()) c = upperCased(c);
}

}  // namespace zorva
