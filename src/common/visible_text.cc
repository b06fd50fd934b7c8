/*
 * Escapes control bytes in one pass over the text; byte 27 comes out as \x1b.
 */
#include "common/visible_text.h"

namespace zorva {

std::string visibleText(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that bytes from 128 up count as printable.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
      shown.push_back(c);
      continue;
    }
    shown += "\\x";
    shown.push_back(kHex[byte >> 4]);
    shown.push_back(kHex[byte & 15]);
  }
  return shown;
}

}  // namespace zorva
