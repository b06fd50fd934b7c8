#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/words.h"
#include "text/word_sieve.h"

namespace zorva {

// A set of the rows of a table of at most 256, walked in order.
class RowSet {
 public:
  constexpr void add(int row) { bits_[static_cast<std::size_t>(row) >> 6] |= std::uint64_t{1} << (row & 63); }
  // The first row at or after from; -1 when there is none.
  constexpr int next(int from) const {
    for (int word = from >> 6; word < kWords; ++word) {
      std::uint64_t bits = bits_[static_cast<std::size_t>(word)];
      if (word == from >> 6) bits &= ~std::uint64_t{0} << (from & 63);
      if (bits != 0) return word * 64 + std::countr_zero(bits);
    }
    return -1;
  }

 private:
  static constexpr int kWords = 4;
  std::array<std::uint64_t, kWords> bits_{};
};

// The rows of a replacement table by the first word of their sources
// (WordSieve::anchorOf), so that the words of a text name the rows that may
// apply to it: a row whose first word the text does not hold between two
// spaces cannot apply. A row without such a word is named for every text.
// Naming a row that cannot apply costs only its search. Built at compile
// time from the rows' anchors.
template <std::size_t N>
class RowIndex {
  static_assert(N <= 256, "a RowSet holds 256 rows");

 public:
  constexpr explicit RowIndex(const std::array<std::uint32_t, N>& anchors) {
    for (const std::uint32_t anchor : anchors)
      if (anchor != WordSieve::kAnyText) ++start_[bucketOf(anchor) + 1];
    for (std::size_t b = 0; b < kBuckets; ++b) start_[b + 1] += start_[b];
    std::array<std::uint16_t, kBuckets> filled{};
    for (std::size_t row = 0; row < N; ++row) {
      const std::uint32_t anchor = anchors[row];
      if (anchor == WordSieve::kAnyText) {
        anyText_.add(static_cast<int>(row));
        continue;
      }
      const std::size_t at = start_[bucketOf(anchor)] + filled[bucketOf(anchor)]++;
      anchors_[at] = anchor;
      rows_[at] = static_cast<std::uint8_t>(row);
    }
  }

  // The rows that may apply to text.
  RowSet rowsFor(std::string_view text) const {
    RowSet rows = anyText_;
    addRowsOfWords(text, 0, rows);
    return rows;
  }

  // Adds the rows from row from on whose first word is a word of text
  // between two spaces.
  void addRowsOfWords(std::string_view text, int from, RowSet& rows) const {
    forEachWordBetweenSpaces(text, [&](std::string_view word) {
      if (word.empty()) return;
      const std::uint32_t anchor = WordSieve::hashOf(word);
      const std::size_t bucket = bucketOf(anchor);
      for (std::size_t at = start_[bucket]; at < start_[bucket + 1]; ++at)
        if (anchors_[at] == anchor && rows_[at] >= from) rows.add(rows_[at]);
    });
  }

 private:
  static constexpr std::size_t kBuckets = 256;
  static constexpr std::size_t bucketOf(std::uint32_t anchor) { return (anchor ^ (anchor >> 16)) & (kBuckets - 1); }

  std::array<std::uint16_t, kBuckets + 1> start_{};  // each bucket's first place in anchors_ and rows_
  std::array<std::uint32_t, N> anchors_{};
  std::array<std::uint8_t, N> rows_{};
  RowSet anyText_;
};

}  // namespace zorva
