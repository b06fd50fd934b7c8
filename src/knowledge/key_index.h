#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "knowledge/slot_table.h"

namespace zorva {

struct KeyNode;

// Finds, in one pass over a line, the first key in list order whose text
// occurs in the line, however many keys there are.
//
// A key padded with a space at each end, " W1 W2 ... Wn ", occurs in a line
// exactly where the line holds the words W1..Wn between consecutive spaces,
// so such keys sit in a trie of whole words, each node knowing the first key
// that ends there and the first key anywhere below it. The line's words are
// looked up once; from each space the trie is walked only while it can still
// give an earlier key. Any other key (no padding, a lone space) is searched
// for as it stands, in list order, and only while it could come first.
class KeyIndex {
 public:
  KeyIndex() = default;
  explicit KeyIndex(const std::vector<KeyNode>& keys);
  // Keys by position; an empty text is never found.
  explicit KeyIndex(const std::vector<std::string_view>& keys);

  // Position (from 0) of the first key that occurs in line; -1 when none.
  int firstKeyIn(std::string_view line) const;
  int keyCount() const { return keyCount_; }
  // What the index holds on the heap, in bytes.
  std::size_t heapBytes() const;

 private:
  static constexpr int kNone = -1;
  static constexpr std::int32_t kNoKey = INT32_MAX;

  struct WordSlot {
    std::uint32_t wordHash = 0;
    std::int32_t word = kNone;  // index into words_; kNone: a free slot
    bool isFree() const { return word == kNone; }
    std::uint64_t hash() const { return wordHash; }
  };
  struct EdgeSlot {
    std::uint32_t node = 0;
    std::uint32_t word = 0;
    std::int32_t to = kNone;  // kNone: a free slot
    bool isFree() const { return to == kNone; }
    std::uint64_t hash() const { return std::uint64_t{node} << 32 | word; }
  };
  struct Node {
    std::int32_t keyHere = kNoKey;   // first key ending at this node
    std::int32_t keyBelow = kNoKey;  // first key ending here or deeper
  };

  void add(std::string_view key, int position);
  std::size_t wordSlotOf(std::string_view word, std::uint32_t hash) const;  // its slot, or the free one
  std::size_t edgeSlotOf(int node, int word) const;
  int wordOf(std::string_view word) const;
  int addWord(std::string_view word);
  int childOf(int node, int word) const;
  int addChild(int node, int word);
  std::string_view word(int number) const { return {wordText_.data() + words_[number].first, words_[number].second}; }

  int keyCount_ = 0;
  std::string wordText_;  // every word, one after another
  std::vector<std::pair<std::uint32_t, std::uint32_t>> words_;  // offset and length in wordText_
  SlotTable<WordSlot> wordSlots_;
  SlotTable<EdgeSlot> edgeSlots_;
  int edgeCount_ = 0;
  std::vector<Node> nodes_{Node{}};
  std::vector<std::pair<int, std::string>> plainKeys_;  // searched as they stand
};

}  // namespace zorva
