/*
 * Answers which key of a list comes first among those occurring in a line, without trying each key
 * in turn. The constructor numbers the different words of the padded keys and links them into a
 * trie, whose edges sit in a hash table keyed by node and word; other keys are kept as text.
 * firstKeyIn turns the line into word numbers, walks the trie from each word, then tries the plain
 * keys, with the best position so far cutting both searches short. Both hash tables use linear
 * probing and must keep free slots, or a lookup of something absent would not end.
 */
#include "knowledge/key_index.h"

#include <algorithm>
#include <array>

#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

constexpr std::size_t kMaxLine = 256;

std::uint32_t hashOf(std::string_view word) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : word) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The node fills the high 32 bits and the word the low 32, so different pairs give different
// values.
std::uint64_t edgeOf(int node, int word) {
  return static_cast<std::uint64_t>(node) << 32 | static_cast<std::uint32_t>(word);
}

// Takes the upper half of the product, which both node and word influence; masking the value
// itself would ignore the node. The mask works only for a power of two.
std::size_t slotOf(std::uint64_t value, std::size_t mask) {
  return static_cast<std::size_t>((value * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// A power of two that holds count entries at most half full: a lookup of a
// word that is not there ends soon.
std::size_t slotsFor(std::size_t count) {
  // 7 entries need 2 * 7 + 2 = 16 slots and fit; 8 need 18 and get 32.
  std::size_t slots = 16;
  while (slots < 2 * count + 2) slots *= 2;
  return slots;
}

// A lone space fails the size test, as one character cannot be both ends. Two spaces pass, as a
// key of one empty word.
bool isPadded(std::string_view key) { return key.size() >= 2 && key.front() == ' ' && key.back() == ' '; }

std::vector<std::string_view> textsOf(const std::vector<KeyNode>& keys) {
  std::vector<std::string_view> texts;
  texts.reserve(keys.size());
  for (const KeyNode& key : keys) texts.push_back(key.text.view());
  return texts;
}

}  // namespace

// The views are needed only during construction: the index copies the text it keeps, so the keys
// may move afterwards.
KeyIndex::KeyIndex(const std::vector<KeyNode>& keys) : KeyIndex(textsOf(keys)) {}

KeyIndex::KeyIndex(const std::vector<std::string_view>& keys) : keyCount_(static_cast<int>(keys.size())) {
  // Room for the words of the keys up front, so that the tables seldom grow:
  // keys share their first words, and use far fewer different words than
  // words (the shipped base: 10,233 words, 5,927 nodes, 2,206 different,
  // in 60,000 characters).
  std::size_t words = 0;
  for (std::string_view key : keys) words += key.size() / 5;  // a word and its space: some five characters
  growWords(slotsFor(words / 3));
  growEdges(slotsFor(words / 2));
  nodes_.reserve(words + 1);
  for (std::size_t i = 0; i < keys.size(); ++i) add(keys[i], static_cast<int>(i));
  // The tables sized to what they hold.
  const std::size_t edges = static_cast<std::size_t>(edgeCount_);
  if (slotsFor(words_.size()) < wordSlots_.size()) growWords(slotsFor(words_.size()));
  if (slotsFor(edges) < edgeSlots_.size()) growEdges(slotsFor(edges));
  nodes_.shrink_to_fit();
  words_.shrink_to_fit();
  wordText_.shrink_to_fit();
}

void KeyIndex::add(std::string_view key, int position) {
  // Left out because find would report an empty text in every line. Its position still counts in
  // keyCount_.
  if (key.empty()) return;
  if (!isPadded(key)) {
    // Appended in rising position, which the early stop in firstKeyIn relies on.
    plainKeys_.emplace_back(position, std::string(key));
    return;
  }
  // Keys come in list order, so the first key to reach a node is its earliest.
  int node = 0;
  for (std::string_view rest = key.substr(1); !rest.empty();) {
    std::size_t space = 0;
    while (rest[space] != ' ') ++space;  // a padded key ends in one
    node = addChild(node, addWord(rest.substr(0, space)));
    rest.remove_prefix(space + 1);
    // Taken only after addChild, which may add a node and so move the whole vector.
    Node& here = nodes_[node];
    here.keyBelow = std::min(here.keyBelow, position);
    if (rest.empty()) here.keyHere = std::min(here.keyHere, position);
  }
}

std::size_t KeyIndex::wordSlotOf(std::string_view word, std::uint32_t hash) const {
  const std::size_t mask = wordSlots_.size() - 1;
  for (std::size_t slot = slotOf(hash, mask);; slot = (slot + 1) & mask) {
    const WordSlot& entry = wordSlots_[slot];
    // Equal hashes do not prove equal words, so the text is compared as well.
    if (entry.word == kNone || (entry.hash == hash && this->word(entry.word) == word)) return slot;
  }
}

int KeyIndex::wordOf(std::string_view word) const { return wordSlots_[wordSlotOf(word, hashOf(word))].word; }

int KeyIndex::addWord(std::string_view word) {
  // Grown before the slot is looked up, since growing moves the entries. With 16 slots the seventh
  // word still fits, and the eighth doubles the table.
  if (2 * words_.size() + 4 > wordSlots_.size()) growWords(wordSlots_.size() * 2);
  const std::uint32_t hash = hashOf(word);
  WordSlot& entry = wordSlots_[wordSlotOf(word, hash)];
  if (entry.word != kNone) return entry.word;
  entry = WordSlot{hash, static_cast<std::int32_t>(words_.size())};
  // The offset is the length of wordText_ before the word is appended, so this must come first.
  // Offsets stay valid when the string is reallocated.
  words_.emplace_back(static_cast<std::uint32_t>(wordText_.size()), static_cast<std::uint32_t>(word.size()));
  wordText_ += word;
  return entry.word;
}

std::size_t KeyIndex::edgeSlotOf(int node, int word) const {
  const std::size_t mask = edgeSlots_.size() - 1;
  for (std::size_t slot = slotOf(edgeOf(node, word), mask);; slot = (slot + 1) & mask) {
    const EdgeSlot& entry = edgeSlots_[slot];
    // A free slot is known by its target, because node 0 with word 0 is a real edge.
    if (entry.to == kNone) return slot;
    if (entry.node == static_cast<std::uint32_t>(node) && entry.word == static_cast<std::uint32_t>(word)) return slot;
  }
}

int KeyIndex::childOf(int node, int word) const { return edgeSlots_[edgeSlotOf(node, word)].to; }

int KeyIndex::addChild(int node, int word) {
  if (2 * static_cast<std::size_t>(edgeCount_) + 4 > edgeSlots_.size()) growEdges(edgeSlots_.size() * 2);
  EdgeSlot& entry = edgeSlots_[edgeSlotOf(node, word)];
  if (entry.to != kNone) return entry.to;
  // The new node's number is the size of nodes_ before the node is added below.
  entry = EdgeSlot{static_cast<std::uint32_t>(node), static_cast<std::uint32_t>(word),
                   static_cast<std::int32_t>(nodes_.size())};
  ++edgeCount_;
  nodes_.emplace_back();
  return entry.to;
}

// Also serves to shrink. The entries are known to differ, so each goes into the first free slot by
// its stored hash; slots must be a power of two above the number of entries.
void KeyIndex::growWords(std::size_t slots) {
  std::vector<WordSlot> old(slots);
  old.swap(wordSlots_);
  const std::size_t mask = wordSlots_.size() - 1;
  for (const WordSlot& entry : old) {
    if (entry.word == kNone) continue;
    std::size_t slot = slotOf(entry.hash, mask);
    while (wordSlots_[slot].word != kNone) slot = (slot + 1) & mask;
    wordSlots_[slot] = entry;
  }
}

void KeyIndex::growEdges(std::size_t slots) {
  std::vector<EdgeSlot> old(slots);
  old.swap(edgeSlots_);
  const std::size_t mask = edgeSlots_.size() - 1;
  for (const EdgeSlot& entry : old) {
    if (entry.to == kNone) continue;
    std::size_t slot = slotOf(edgeOf(static_cast<int>(entry.node), static_cast<int>(entry.word)), mask);
    while (edgeSlots_[slot].to != kNone) slot = (slot + 1) & mask;
    edgeSlots_[slot] = entry;
  }
}

int KeyIndex::firstKeyIn(std::string_view line) const {
  // The words between consecutive spaces, as word numbers (kNone for a word
  // no key holds).
  std::array<std::int32_t, kMaxLine> shortLine;
  std::vector<std::int32_t> longLine;
  std::int32_t* lineWords = shortLine.data();
  // A line holds fewer words between spaces than it has characters, so its size is room enough.
  if (line.size() > kMaxLine) {
    longLine.resize(line.size());
    lineWords = longLine.data();
  }
  std::size_t count = 0;
  for (std::size_t space = line.find(' '); space != std::string_view::npos;) {
    const std::size_t next = line.find(' ', space + 1);
    if (next == std::string_view::npos) break;
    lineWords[count++] = wordOf(line.substr(space + 1, next - space - 1));
    // The space that closes one word also opens the next. Text before the first space or after the
    // last is no word here: "HI THERE YOU" yields only THERE.
    space = next;
  }

  std::int32_t best = kNoKey;
  for (std::size_t start = 0; start < count; ++start) {
    int node = 0;
    for (std::size_t i = start; i < count && lineWords[i] != kNone; ++i) {
      node = childOf(node, lineWords[i]);
      // The test for kNone must come first, as it guards the access to nodes_. With " GOOD " at
      // position 5 and " GOOD DAY " at 2, GOOD sets best to 5, but its keyBelow of 2 keeps the
      // walk going to DAY, which gives 2.
      if (node == kNone || nodes_[node].keyBelow >= best) break;
      best = std::min(best, nodes_[node].keyHere);
    }
  }
  for (const auto& [position, key] : plainKeys_) {
    // Positions rise from here on, so no later plain key can beat best.
    if (position >= best) break;
    if (line.find(key) != std::string_view::npos) {
      best = position;
      break;
    }
  }
  return best == kNoKey ? kNone : best;
}

std::size_t KeyIndex::heapBytes() const {
  std::size_t bytes = wordText_.capacity() + words_.capacity() * sizeof(words_[0]) +
                      wordSlots_.capacity() * sizeof(WordSlot) + edgeSlots_.capacity() * sizeof(EdgeSlot) +
                      nodes_.capacity() * sizeof(Node) + plainKeys_.capacity() * sizeof(plainKeys_[0]);
  for (const auto& [position, key] : plainKeys_) bytes += key.capacity();
  return bytes;
}

int firstKeyInByWalk(const std::vector<KeyNode>& keys, std::string_view line) {
  // Skips empty texts as the index does, so that both give the same answer.
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!keys[i].text.empty() && line.find(keys[i].text.view()) != std::string_view::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace zorva
