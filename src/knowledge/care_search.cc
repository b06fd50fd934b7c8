#include "knowledge/care_search.h"

#include "knowledge/key_search.h"

namespace zorva {

namespace {

// A key of the group that answers with the quit reply: the patient asks to leave.
bool asksToLeave(const KeyNode& key, const KnowledgeBase& kb) {
  for (int n = 1; n <= key.replyCount; ++n)
    if (kb.replyOf(key, n).contains(kQuitReply)) return true;
  return false;
}

bool holdsLeavingKey(const ShortText& line, const KnowledgeBase& kb) {
  for (const KeyNode& key : kb.keyList)
    if (line.contains(key.text.view()) && asksToLeave(key, kb)) return true;
  return false;
}

}  // namespace

CareKey findCareKey(const ShortText& line, const KnowledgeBase& kb, bool afterCare) {
  // The key the key search would choose, follow-up keys passed over.
  const int found = firstKeyIn(line, kb);
  const auto careOrNone = [&]() -> CareKey {
    if (found < 0 || !kb.isCareGroup(kb.keyList[found].groupNumber)) return {};
    return {&kb.keyList[found], true};
  };
  if (!afterCare) return careOrNone();
  // After a care reply the follow-up keys count too: one before that key
  // answers first. Only the follow-up keys are looked for in the line.
  const KeyNode* firstFollowUp = nullptr;
  const std::size_t before = found < 0 ? kb.keyList.size() : static_cast<std::size_t>(found);
  for (std::size_t i = 0; i < before; ++i) {
    const KeyNode& key = kb.keyList[i];
    if (!kb.isFollowUpGroup(key.groupNumber)) continue;
    if (firstFollowUp == nullptr) firstFollowUp = &key;
    if (!line.contains(key.text.view())) continue;
    // Nothing holds back a patient who asks to leave after a care reply.
    if (holdsLeavingKey(line, kb)) return {};
    return {&key, true};
  }
  if (found >= 0) return careOrNone();
  return firstFollowUp != nullptr ? CareKey{firstFollowUp, false} : CareKey{};
}

}  // namespace zorva
