#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    std::uint32_t hash = 0;
    std::int32_t word = kNone;  // index into words_
  };
  struct EdgeSlot {
    std::uint32_t node = 0;
    std::uint32_t word = 0;
    std::int32_t to = kNone;  // kNone: a free slot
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
  std::string_view word(int number) const {
    return {wordText_.data() + words_[number].first, words_[number].second};
  }
  void growWords(std::size_t slots);
  void growEdges(std::size_t slots);

  int keyCount_ = 0;
  std::string wordText_;  // every word, one after another
  std::vector<std::pair<std::uint32_t, std::uint32_t>> words_;  // offset and length in wordText_
  std::vector<WordSlot> wordSlots_ = std::vector<WordSlot>(16);  // a power of two, at most half full
  std::vector<EdgeSlot> edgeSlots_ = std::vector<EdgeSlot>(16);
  int edgeCount_ = 0;
  std::vector<Node> nodes_{Node{}};
  std::vector<std::pair<int, std::string>> plainKeys_;  // searched as they stand
};

// The reference answer: the plain walk over keys in list order.
int firstKeyInByWalk(const std::vector<KeyNode>& keys, std::string_view line);

}  // namespace zorva
