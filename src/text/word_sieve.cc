/*
 * Hashes space-enclosed words into bits that only rebuild clears, so replaced words may linger.
 */
#include "text/word_sieve.h"

namespace zorva {

void WordSieve::rebuild(std::string_view text) {
  bits_.fill(0);
  add(text);
}

void WordSieve::add(std::string_view text) {
  for (std::size_t space = text.find(' '); space != std::string_view::npos;) {
    const std::size_t next = text.find(' ', space + 1);
    // A word with no space after it is skipped, since no anchored source matches there.
    if (next == std::string_view::npos) return;
    if (next > space + 1) set(hashOf(text.substr(space + 1, next - space - 1)));
    space = next;
  }
}

}  // namespace zorva
