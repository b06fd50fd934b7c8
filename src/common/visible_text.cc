#include "common/visible_text.h"

#include <algorithm>

namespace zorva {

namespace {

bool isShownAsItIs(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 32 && byte != 127;
}

}  // namespace

std::string visibleText(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  // Most texts have nothing to escape: copied whole up to the first that is.
  const auto first = std::find_if_not(text.begin(), text.end(), isShownAsItIs);
  std::string shown(text.begin(), first);
  if (first == text.end()) return shown;
  shown.reserve(text.size() + 3);
  for (const char c : text.substr(static_cast<std::size_t>(first - text.begin()))) {
    if (isShownAsItIs(c)) {
      shown.push_back(c);
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    shown += "\\x";
    shown.push_back(kHex[byte >> 4]);
    shown.push_back(kHex[byte & 15]);
  }
  return shown;
}

}  // namespace zorva
