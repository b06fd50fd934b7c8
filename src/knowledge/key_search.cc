/*
 * Picks the key that answers a line and fills in what the caller needs to know about it. Both
 * findKey and isTenderLine start from firstKeyIn and fall back to the last key when it finds
 * nothing, so they agree on the answering group. Only findKey may draw a random number and change
 * the topic memory.
 */
#include "knowledge/key_search.h"

#include "common/random.h"
#include "knowledge/topic_memory.h"

namespace zorva {

bool isTopicName(const ShortText& topicName) {
  return !(topicName.empty() || topicName == " " || topicName == "  ");
}

int firstKeyIn(const ShortText& line, const KnowledgeBase& kb) {
  // A knowledge base whose index was not built for its keys is walked.
  if (kb.keyIndex.keyCount() == static_cast<int>(kb.keyList.size())) return kb.keyIndex.firstKeyIn(line.view());
  for (std::size_t i = 0; i < kb.keyList.size(); ++i) {
    const KeyNode& key = kb.keyList[i];
    if (!kb.isFollowUpGroup(key.groupNumber) && line.contains(key.text.view())) return static_cast<int>(i);
  }
  return -1;
}

bool isTenderLine(const ShortText& line, const KnowledgeBase& kb) {
  const int found = firstKeyIn(line, kb);
  // An empty list gives group 0, which isTenderGroup turns down since groups count from 1.
  const int group = found < 0 ? (kb.keyList.empty() ? 0 : kb.keyList.back().groupNumber) : kb.keyList[found].groupNumber;
  return kb.isTenderGroup(group);
}

void findKey(KeyMatch& match, const ShortText& line, const KnowledgeBase& kb, TopicMemory& topics, Random& random) {
  // Static, so that match.key still points at a live key after the return.
  static const KeyNode kNoKey{.text = ShortText(40, " ")};
  if (kb.keyList.empty()) {
    match.key = &kNoKey;
    match.fallback = true;
    match.keyword = " ";
    match.fallbackEcho.clear();
    return;
  }

  const int found = firstKeyIn(line, kb);
  const KeyNode* chosen = found < 0 ? &kb.keyList.back() : &kb.keyList[found];

  // Points into kb.keyList, so the match is good only while that list is left unchanged.
  match.key = chosen;
  // Decided by the mark in the text, not by how the key was reached: a last key without the mark
  // answers unmatched lines with fallback false.
  match.fallback = chosen->text.contains(kFallbackMark);
  match.keyword = chosen->text;
  match.fallbackEcho = kb.fallbackEchoOf(chosen->groupNumber);
  if (isTopicName(kb.topicNameOf(chosen->groupNumber)) && random.random(5) != 1)
    rememberTopic(chosen->groupNumber, topics, random);
}

KeyMatch findKey(const ShortText& line, const KnowledgeBase& kb, TopicMemory& topics, Random& random) {
  KeyMatch match;
  findKey(match, line, kb, topics, random);
  return match;
}

}  // namespace zorva
