#include "knowledge/care_search.h"

namespace zorva {

CareKey findCareKey(const ShortText& line, const KnowledgeBase& kb, bool afterCare) {
  const KeyNode* firstFollowUp = nullptr;
  for (const KeyNode& key : kb.keyList) {
    const CareRole role = kb.careRoleOf(key.groupNumber);
    if (role == CareRole::FollowUp) {
      if (!afterCare) continue;
      if (firstFollowUp == nullptr) firstFollowUp = &key;
    }
    if (line.contains(key.text.view())) return role == CareRole::None ? CareKey{} : CareKey{&key, true};
  }
  return afterCare && firstFollowUp != nullptr ? CareKey{firstFollowUp, false} : CareKey{};
}

}  // namespace zorva
