#pragma once

#include <span>
#include <string_view>

#include "common/short_text.h"

namespace zorva {

class Random;

// One piece of a remark: a fixed text, or the place where the patient's name
// or the calendar word goes in.
class RemarkPiece {
 public:
  enum class Kind { Text, Name, Word };

  constexpr RemarkPiece() = default;  // an unused piece: empty text
  constexpr RemarkPiece(const char* text) : text_(text) {}  // NOLINT: lists read as text
  constexpr explicit RemarkPiece(Kind kind) : kind_(kind) {}

  constexpr Kind kind() const { return kind_; }
  constexpr std::string_view text() const { return text_; }

 private:
  Kind kind_ = Kind::Text;
  std::string_view text_;
};

// [name] and [word] in the phrase lists.
inline constexpr RemarkPiece kName{RemarkPiece::Kind::Name};
inline constexpr RemarkPiece kWord{RemarkPiece::Kind::Word};

// One entry of a remark family: its pieces joined in order. An entry with no
// pieces is the one that has no phrase at all (the blank-line remark that
// only starts a new line).
struct RemarkEntry {
  static constexpr int kMaxPieces = 5;
  RemarkPiece pieces[kMaxPieces];
};

// The entry's pieces joined, name and word put in their places; a
// ShortText(255), cut silently at its capacity. Empty for an entry with no
// pieces.
ShortText composeRemark(const RemarkEntry& entry, const ShortText& name, const ShortText& word);

// One draw random(N) over the family's N entries; entry k + 1 (index k) for
// draw k, composed with name and word. Every entry counts on its own, so a
// text listed twice comes twice as often.
ShortText chooseRemark(std::span<const RemarkEntry> family, Random& random, const ShortText& name,
                       const ShortText& word = ShortText());

}  // namespace zorva
