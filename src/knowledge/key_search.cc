#include "knowledge/key_search.h"

#include "common/random.h"
#include "knowledge/topic_memory.h"

namespace zorva {

bool isTopicName(const ShortText& topicName) {
  return !(topicName.empty() || topicName == " " || topicName == "  ");
}

KeyMatch findKey(const ShortText& line, const KnowledgeBase& kb, TopicMemory& topics, Random& random) {
  static const KeyNode kNoKey{.text = ShortText(40, " ")};
  KeyMatch match;
  match.keyword = " ";
  if (kb.keyList.empty()) {
    match.key = &kNoKey;
    match.fallback = true;
    return match;
  }

  // A knowledge base whose index was not built for its keys is walked.
  const bool indexed = kb.keyIndex.keyCount() == static_cast<int>(kb.keyList.size());
  const int found = indexed ? kb.keyIndex.firstKeyIn(line.view()) : firstKeyInByWalk(kb.keyList, line.view());
  const KeyNode* chosen = found < 0 ? &kb.keyList.back() : &kb.keyList[found];

  match.key = chosen;
  match.fallback = chosen->text.contains(kFallbackMark);
  match.keyword = chosen->text;
  match.fallbackEcho = kb.fallbackEchoOf(chosen->groupNumber);
  if (isTopicName(kb.topicNameOf(chosen->groupNumber)) && random.random(5) != 1)
    rememberTopic(chosen->groupNumber, topics, random);
  return match;
}

}  // namespace zorva
