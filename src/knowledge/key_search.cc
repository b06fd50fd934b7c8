#include "knowledge/key_search.h"

#include "common/random.h"
#include "knowledge/topic_memory.h"
#include "session/session_state.h"

namespace zorva {

namespace {

constexpr std::string_view kFallbackMark = "Klast";

}  // namespace

bool isTopicName(const ShortText& topicName) {
  return !(topicName.empty() || topicName == " " || topicName == "  ");
}

const KeyNode& findKey(const ShortText& line, const KnowledgeBase& kb, SessionState& state, Random& random) {
  static const KeyNode kNoKey{.text = ShortText(40, " ")};
  state.matchedKeyword = " ";
  if (kb.keyList.empty()) {
    state.noKeyMatched = true;
    state.matchedFallbackEcho.clear();
    return kNoKey;
  }

  const KeyNode* chosen = &kb.keyList.back();
  for (const KeyNode& key : kb.keyList) {
    if (kb.isFollowUpGroup(key.groupNumber)) continue;  // only for the line after a care reply
    if (line.contains(key.text.view())) {
      chosen = &key;
      break;
    }
  }

  state.noKeyMatched = chosen->text.contains(kFallbackMark);
  state.matchedKeyword = chosen->text;
  state.matchedFallbackEcho = kb.fallbackEchoOf(chosen->groupNumber);
  if (isTopicName(kb.topicNameOf(chosen->groupNumber)) && random.random(5) != 1)
    rememberTopic(chosen->groupNumber, state, random);
  return *chosen;
}

}  // namespace zorva
