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
  return text.copy(text.length() - n + 1, n);
}

ShortText upperCase(const ShortText& text) {
  ShortText result(ShortText::kMaxCapacity, text.view());
  for (int i = 1; i <= result.length(); ++i)
    result.set(i, static_cast<unsigned char>(upperCased(static_cast<char>(result.at(i)))));
  return result;
}

}  // namespace zorva
