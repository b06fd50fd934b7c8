#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zorva {

// The words of a text as every stage reads them: plain ASCII, split at
// spaces, compared in capitals.

// Calls take(piece) for each piece of text between spaces, from the left:
// what stands before the first space, between each space and the next, and
// after the last one. A piece is empty where two spaces meet or a space
// stands at an end, so a text with n spaces has n + 1 pieces. A take that
// returns bool ends the walk by returning false.
template <class Take>
constexpr void forEachPiece(std::string_view text, Take take) {
  for (std::size_t start = 0;;) {
    const std::size_t space = text.find(' ', start);
    const std::string_view piece =
        text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
    if constexpr (std::is_same_v<decltype(take(piece)), bool>) {
      if (!take(piece)) return;
    } else {
      take(piece);
    }
    if (space == std::string_view::npos) return;
    start = space + 1;
  }
}

// The pieces that are not empty: the words of a text however many spaces
// stand between them. A take that returns bool ends the walk by returning
// false.
template <class Take>
constexpr void forEachWord(std::string_view text, Take take) {
  forEachPiece(text, [&take](std::string_view piece) {
    if constexpr (std::is_same_v<decltype(take(piece)), bool>) {
      return piece.empty() || take(piece);
    } else {
      if (!piece.empty()) take(piece);
    }
  });
}

// The first word of text; empty when it has none.
constexpr std::string_view firstWordOf(std::string_view text) {
  std::string_view first;
  forEachWord(text, [&first](std::string_view word) {
    first = word;
    return false;
  });
  return first;
}

// The pieces with a space on both sides, the words a padded key is made of:
// "" for the two spaces of "A  B", nothing before the first space or after
// the last.
template <class Take>
constexpr void forEachWordBetweenSpaces(std::string_view text, Take take) {
  const std::size_t first = text.find(' ');
  const std::size_t last = text.rfind(' ');
  if (first != last) forEachPiece(text.substr(first + 1, last - first - 1), take);
}

// FNV-1a over the bytes of word: cheap and well spread for short words.
constexpr std::uint32_t wordHash(std::string_view word) {
  std::uint32_t hash = 2166136261u;
  for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Letters are the ASCII ones: a byte above 127 is never a letter, whatever
// the code page makes of it.
constexpr bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isSmallLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isLetter(char c) { return isCapital(c) || isSmallLetter(c); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool hasSmallLetter(std::string_view text) {
  for (char c : text)
    if (isSmallLetter(c)) return true;
  return false;
}

// Whether word is one of list. Lists of words are long (up to a hundred
// or so) and most words differ from an entry in their length or first
// letter, which are looked at first.
constexpr bool isAmong(std::string_view word, std::span<const std::string_view> list) {
  if (word.empty()) return std::find(list.begin(), list.end(), word) != list.end();
  for (const std::string_view entry : list)
    if (entry.size() == word.size() && entry[0] == word[0] && entry == word) return true;
  return false;
}

// A list of words with a sieve in front: a word none of whose entries has
// its first character and its length is answered without a look at them.
class WordSet {
 public:
  explicit WordSet(std::span<const std::string_view> words) : words_(words) {
    for (const std::string_view word : words)
      if (!word.empty()) sieve_[slotOf(word) / 64] |= std::uint64_t{1} << (slotOf(word) % 64);
  }
  bool contains(std::string_view word) const {
    if (!word.empty() && (sieve_[slotOf(word) / 64] & (std::uint64_t{1} << (slotOf(word) % 64))) == 0) return false;
    return isAmong(word, words_);
  }

 private:
  static std::size_t slotOf(std::string_view word) {
    return (static_cast<unsigned char>(word[0]) % 32) * 16 + word.size() % 16;
  }

  std::span<const std::string_view> words_;
  std::array<std::uint64_t, 8> sieve_{};
};

// a to z become A to Z; every other byte, those above 127 included, stays.
constexpr char upperCased(char c) { return isSmallLetter(c) ? static_cast<char>(c - 'a' + 'A') : c; }
std::string upperCased(std::string_view text);
// A to Z become a to z; every other byte stays.
constexpr char lowerCased(char c) { return isCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace zorva
