/*
 * Turns a phrase family into one remark: chooseRemark draws an index, and composeRemark joins that
 * entry's pieces.
 */
#include "remarks/remark_entry.h"

#include "common/random.h"

namespace zorva {

ShortText composeRemark(const RemarkEntry& entry, const ShortText& name, const ShortText& word) {
  ShortText text;
  // Walks all five slots; unused ones are Text pieces with empty text and add nothing.
  for (const RemarkPiece& piece : entry.pieces) {
    switch (piece.kind()) {
      case RemarkPiece::Kind::Text:
        text += piece.text();
        break;
      case RemarkPiece::Kind::Name:
        text += name.view();
        break;
      case RemarkPiece::Kind::Word:
        text += word.view();
        break;
    }
  }
  return text;
}

ShortText chooseRemark(std::span<const RemarkEntry> family, Random& random, const ShortText& name,
                       const ShortText& word) {
  // With an empty family count is 0, so any draw fails the range test and the remark is empty.
  const int count = static_cast<int>(family.size());
  const int draw = random.random(count);
  // A source that answers outside 0..N-1 must not read past the list.
  if (draw < 0 || draw >= count) return ShortText();
  return composeRemark(family[draw], name, word);
}

}  // namespace zorva
