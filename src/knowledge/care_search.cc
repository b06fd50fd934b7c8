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
  if (!afterCare) {
    // The key the key search would choose, when it is a care key.
    const int found = firstKeyIn(line, kb);
    if (found < 0 || !kb.isCareGroup(kb.keyList[found].groupNumber)) return {};
    return {&kb.keyList[found], true};
  }
  // After a care reply the follow-up keys count too: the keys are walked.
  const KeyNode* firstFollowUp = nullptr;
  for (const KeyNode& key : kb.keyList) {
    const CareRole role = kb.careRoleOf(key.groupNumber);
    if (role == CareRole::FollowUp && firstFollowUp == nullptr) firstFollowUp = &key;
    if (!line.contains(key.text.view())) continue;
    if (role == CareRole::None) return {};
    // Nothing holds back a patient who asks to leave after a care reply.
    if (role == CareRole::FollowUp && holdsLeavingKey(line, kb)) return {};
    return {&key, true};
  }
  return firstFollowUp != nullptr ? CareKey{firstFollowUp, false} : CareKey{};
}

}  // namespace zorva
