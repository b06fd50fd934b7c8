#include "knowledge/care_search.h"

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
  const KeyNode* firstFollowUp = nullptr;
  for (const KeyNode& key : kb.keyList) {
    const CareRole role = kb.careRoleOf(key.groupNumber);
    if (role == CareRole::FollowUp) {
      if (!afterCare) continue;
      if (firstFollowUp == nullptr) firstFollowUp = &key;
    }
    if (!line.contains(key.text.view())) continue;
    if (role == CareRole::None) return {};
    // Nothing holds back a patient who asks to leave after a care reply.
    if (role == CareRole::FollowUp && holdsLeavingKey(line, kb)) return {};
    return {&key, true};
  }
  return afterCare && firstFollowUp != nullptr ? CareKey{firstFollowUp, false} : CareKey{};
}

}  // namespace zorva
