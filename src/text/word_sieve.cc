/*
 * Hashes each nonempty word between spaces into the sieve; only rebuild clears earlier bits.
 */
#include "text/word_sieve.h"

namespace zorva {

void WordSieve::rebuild(std::string_view text) {
  bits_.fill(0);
  add(text);
}

void WordSieve::add(std::string_view text) {
  forEachWordBetweenSpaces(text, [this](std::string_view word) {
    if (!word.empty()) set(hashOf(word));
  });
}

}  // namespace zorva
