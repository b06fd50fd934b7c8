/*
 * Capitalises a copy, byte by byte, through the single-character overload.
 */
#include "common/words.h"

namespace zorva {

std::string upperCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upperCased(c);
  return result;
}

}  // namespace zorva
