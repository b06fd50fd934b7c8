#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorva {

// How many characters the texts hold together.
template <std::size_t Count>
constexpr std::size_t charsOf(const std::array<std::string_view, Count>& texts) {
  std::size_t chars = 0;
  for (const std::string_view text : texts) chars += text.size();
  return chars;
}

// The named texts of each row of a table, row after row:
// textsOfRows(rows, &Row::a, &Row::b) lists rows[0].a, rows[0].b, rows[1].a ...
template <typename Row, std::size_t Rows, std::same_as<std::string_view Row::*>... Fields>
constexpr std::array<std::string_view, Rows * sizeof...(Fields)> textsOfRows(const std::array<Row, Rows>& rows,
                                                                          Fields... fields) {
  std::array<std::string_view, Rows * sizeof...(Fields)> texts{};
  std::size_t at = 0;
  for (const Row& row : rows) ((texts[at++] = row.*fields), ...);
  return texts;
}

// A fixed list of texts as the program keeps it: all of them in one run of
// characters, with where each begins, rather than a pointer and a length for
// each. Made as the program is compiled, from a list that is read only then.
template <std::size_t Chars, std::size_t Count>
class PackedTexts {
 public:
  static_assert(Chars <= UINT16_MAX);

  constexpr explicit PackedTexts(const std::array<std::string_view, Count>& texts) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < Count; ++i) {
      starts_[i] = static_cast<std::uint16_t>(at);
      for (const char c : texts[i]) text_[at++] = c;
    }
    starts_[Count] = static_cast<std::uint16_t>(at);
  }

  static constexpr std::size_t size() { return Count; }
  constexpr std::string_view operator[](std::size_t i) const {
    return {text_.data() + starts_[i], static_cast<std::size_t>(starts_[i + 1] - starts_[i])};
  }

 private:
  std::array<char, Chars == 0 ? 1 : Chars> text_{};
  std::array<std::uint16_t, Count + 1> starts_{};
};

}  // namespace zorva
