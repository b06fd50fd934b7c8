#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/words.h"

namespace zorva {

// Which words a text may hold: the words between two spaces, kept as bits of
// their hashes. A word whose bit is clear is certainly not there, so a
// replacement row whose source begins " WORD " need not be looked for.
//
// A replacement changes the words only where it writes: when its source and
// its target both begin and end with a space, the text afterwards holds its
// old words and the target's, and add(target) keeps the sieve true. Any other
// replacement can join or split the words beside it; rebuild from the text.
class WordSieve {
 public:
  explicit WordSieve(std::string_view text) { rebuild(text); }

  void rebuild(std::string_view text);
  // Adds the words between two spaces of text.
  void add(std::string_view text);
  // Whether a row of this anchor may apply (anchorOf).
  bool mayHold(std::uint32_t anchor) const {
    return anchor == kAnyText || (bits_[(anchor >> 6) & (kWords - 1)] >> (anchor & 63) & 1) != 0;
  }

  // What to look up for a source: the hash of its first word when the source
  // begins with a space and has a space after that word, kAnyText otherwise
  // (such a row is always looked for).
  static constexpr std::uint32_t kAnyText = 0;
  static constexpr std::uint32_t anchorOf(std::string_view source) {
    if (source.size() < 3 || source.front() != ' ') return kAnyText;
    const std::size_t end = source.find(' ', 1);
    if (end == std::string_view::npos || end == 1) return kAnyText;
    return hashOf(source.substr(1, end - 1));
  }
  // Never kAnyText.
  static constexpr std::uint32_t hashOf(std::string_view word) {
    const std::uint32_t hash = wordHash(word);
    return hash == kAnyText ? 1 : hash;
  }
  // Whether a replacement of source by target keeps every word it does not
  // write, so that add(target) is enough.
  static constexpr bool keepsWordsAround(std::string_view source, std::string_view target) {
    return !source.empty() && !target.empty() && source.front() == ' ' && source.back() == ' ' &&
           target.front() == ' ' && target.back() == ' ';
  }

 private:
  static constexpr int kWords = 16;  // 1024 bits
  void set(std::uint32_t hash) { bits_[(hash >> 6) & (kWords - 1)] |= std::uint64_t{1} << (hash & 63); }

  std::array<std::uint64_t, kWords> bits_{};
};

}  // namespace zorva
