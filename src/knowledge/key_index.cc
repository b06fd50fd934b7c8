/*
 * Builds the word trie over the keys once, then answers lookups from it without changing it.
 * Construction sends each key through add, which either files it whole among the plain keys or
 * turns its words into numbers and walks or extends the trie with them. A lookup turns the line's
 * words into the same numbers, follows edges from every starting word, and then tries the plain
 * keys against the best position so far. Node 0 is the root, and kNone stands for a missing word,
 * edge or key throughout.
 */
#include "knowledge/key_index.h"

#include <algorithm>
#include <array>

#include "common/words.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

constexpr std::size_t kMaxLine = 256;

// The size test keeps a lone space out: its one character would otherwise count as both the front
// and the back.
bool isPadded(std::string_view key) { return key.size() >= 2 && key.front() == ' ' && key.back() == ' '; }

// The views point into the keys' own texts, so the keys must stay alive and unmoved until the
// index is built.
std::vector<std::string_view> textsOf(const std::vector<KeyNode>& keys) {
  std::vector<std::string_view> texts;
  texts.reserve(keys.size());
  for (const KeyNode& key : keys) texts.push_back(key.text.view());
  return texts;
}

}  // namespace

KeyIndex::KeyIndex(const std::vector<KeyNode>& keys) : KeyIndex(textsOf(keys)) {}

KeyIndex::KeyIndex(const std::vector<std::string_view>& keys) : keyCount_(static_cast<int>(keys.size())) {
  // Room for the words of the keys up front, so that the tables seldom grow:
  // keys share their first words, and use far fewer different words than
  // words (the shipped base: 10,233 words, 5,927 nodes, 2,206 different,
  // in 60,000 characters).
  std::size_t words = 0;
  // Ten keys of 20 characters give 40 words, hence room for 13 different words, 20 edges and 41
  // nodes, the root included. A low guess costs only a regrowth.
  for (std::string_view key : keys) words += key.size() / 5;  // a word and its space: some five characters
  wordSlots_.resize(wordSlots_.slotsFor(words / 3));
  edgeSlots_.resize(edgeSlots_.slotsFor(words / 2));
  nodes_.reserve(words + 1);
  for (std::size_t i = 0; i < keys.size(); ++i) add(keys[i], static_cast<int>(i));
  // The tables sized to what they hold.
  const std::size_t edges = static_cast<std::size_t>(edgeCount_);
  if (wordSlots_.slotsFor(words_.size()) < wordSlots_.size()) wordSlots_.resize(wordSlots_.slotsFor(words_.size()));
  if (edgeSlots_.slotsFor(edges) < edgeSlots_.size()) edgeSlots_.resize(edgeSlots_.slotsFor(edges));
  nodes_.shrink_to_fit();
  words_.shrink_to_fit();
  wordText_.shrink_to_fit();
}

void KeyIndex::add(std::string_view key, int position) {
  // An empty key still uses up its position and counts in keyCount_, so the positions of the keys
  // after it stay those of the caller's list.
  if (key.empty()) return;
  if (!isPadded(key)) {
    plainKeys_.emplace_back(position, std::string(key));
    return;
  }
  // Keys come in list order, so the first key to reach a node is its earliest.
  int node = 0;
  forEachWordBetweenSpaces(key, [&](std::string_view word) {
    node = addChild(node, addWord(word));
    // Every node on the path learns of the key, not just the last one; firstKeyIn relies on this
    // to give up a branch early.
    nodes_[node].keyBelow = std::min(nodes_[node].keyBelow, position);
  });
  nodes_[node].keyHere = std::min(nodes_[node].keyHere, position);
}

// The hashes are compared before the texts, so the text comparison runs only for words whose
// hashes agree.
std::size_t KeyIndex::wordSlotOf(std::string_view word, std::uint32_t hash) const {
  return wordSlots_.find(
      hash, [&](const WordSlot& entry) { return entry.wordHash == hash && this->word(entry.word) == word; });
}

// An unknown word lands on a free slot, whose word is kNone, so a miss needs no test of its own.
int KeyIndex::wordOf(std::string_view word) const { return wordSlots_[wordSlotOf(word, wordHash(word))].word; }

int KeyIndex::addWord(std::string_view word) {
  // Room is made before the slot is looked up, because entry refers into the table and growing it
  // afterwards could leave that reference dangling.
  wordSlots_.makeRoomFor(words_.size());
  const std::uint32_t hash = wordHash(word);
  WordSlot& entry = wordSlots_[wordSlotOf(word, hash)];
  if (entry.word != kNone) return entry.word;
  entry = WordSlot{hash, static_cast<std::int32_t>(words_.size())};
  // The offset is the text's length before the word is appended. Offsets stay right when wordText_
  // reallocates, where views into it would not.
  words_.emplace_back(static_cast<std::uint32_t>(wordText_.size()), static_cast<std::uint32_t>(word.size()));
  wordText_ += word;
  return entry.word;
}

std::size_t KeyIndex::edgeSlotOf(int node, int word) const {
  const EdgeSlot edge{static_cast<std::uint32_t>(node), static_cast<std::uint32_t>(word)};
  return edgeSlots_.find(edge.hash(),
                         [&](const EdgeSlot& entry) { return entry.node == edge.node && entry.word == edge.word; });
}

int KeyIndex::childOf(int node, int word) const { return edgeSlots_[edgeSlotOf(node, word)].to; }

int KeyIndex::addChild(int node, int word) {
  edgeSlots_.makeRoomFor(static_cast<std::size_t>(edgeCount_));
  EdgeSlot& entry = edgeSlots_[edgeSlotOf(node, word)];
  if (entry.to != kNone) return entry.to;
  // The size of nodes_ before the append below is the number the new node will get, so the two
  // steps must keep this order.
  entry = EdgeSlot{static_cast<std::uint32_t>(node), static_cast<std::uint32_t>(word),
                   static_cast<std::int32_t>(nodes_.size())};
  ++edgeCount_;
  nodes_.emplace_back();
  return entry.to;
}

int KeyIndex::firstKeyIn(std::string_view line) const {
  // The words between consecutive spaces, as word numbers (kNone for a
  // word no key holds).
  std::array<std::int32_t, kMaxLine> shortLine;
  std::vector<std::int32_t> longLine;
  std::int32_t* lineWords = shortLine.data();
  // A line of n characters has fewer than n gaps between spaces, so one entry per character is
  // always enough.
  if (line.size() > kMaxLine) {
    longLine.resize(line.size());
    lineWords = longLine.data();
  }
  std::size_t count = 0;
  forEachWordBetweenSpaces(line, [&](std::string_view word) { lineWords[count++] = wordOf(word); });

  std::int32_t best = kNoKey;
  for (std::size_t start = 0; start < count; ++start) {
    int node = 0;
    for (std::size_t i = start; i < count && lineWords[i] != kNone; ++i) {
      node = childOf(node, lineWords[i]);
      // With keys " I AM " at 0 and " I AM SAD " at 1, the line " I AM SAD " sets best to 0 at AM;
      // the node for SAD has keyBelow 1, so the walk stops there.
      if (node == kNone || nodes_[node].keyBelow >= best) break;
      best = std::min(best, nodes_[node].keyHere);
    }
  }
  for (const auto& [position, key] : plainKeys_) {
    // Plain keys were added by rising position, so the first one at or past best ends the search,
    // and the first hit is the earliest.
    if (position >= best) break;
    if (line.find(key) != std::string_view::npos) {
      best = position;
      break;
    }
  }
  return best == kNoKey ? kNone : best;
}

std::size_t KeyIndex::heapBytes() const {
  std::size_t bytes = wordText_.capacity() + words_.capacity() * sizeof(words_[0]) + wordSlots_.heapBytes() +
                      edgeSlots_.heapBytes() + nodes_.capacity() * sizeof(Node) +
                      plainKeys_.capacity() * sizeof(plainKeys_[0]);
  for (const auto& [position, key] : plainKeys_) bytes += key.capacity();
  return bytes;
}

}  // namespace zorva
