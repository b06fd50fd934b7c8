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

// An ordinary group may stand before the care groups to take a harmless
// sense away from a care key ("BEAT ME AT CHESS" before "BEAT ME"). Its key
// speaks only for its own words, never for the whole line.
bool standsBeforeCare(int group, const KnowledgeBase& kb) {
  // careRoles ends at the last marked group, so this looks at a few only.
  for (int later = group + 1; later < static_cast<int>(kb.careRoles.size()); ++later)
    if (kb.careRoles[later] == CareRole::Care) return true;
  return false;
}

// line with each occurrence of key (a padded text) cut down to one space,
// so that the words on either side stay words.
ShortText withoutKey(const ShortText& line, const ShortText& key) {
  ShortText rest = line;
  for (int at = rest.find(key.view()); at > 0; at = rest.find(key.view(), at))
    rest.erase(at + 1, key.length() - 1);
  return rest;
}

// The care key the search finds in line, after each harmless sense ahead of
// it is taken out: "I OVERDOSED ON CHOCOLATE AND I WANT TO DIE" is a care
// line, "I OVERDOSED ON CHOCOLATE" alone is not.
CareKey firstCareKeyIn(const ShortText& line, const KnowledgeBase& kb) {
  ShortText rest = line;
  for (;;) {
    const int found = firstKeyIn(rest, kb);
    if (found < 0) return {};
    const KeyNode& key = kb.keyList[found];
    if (kb.isCareGroup(key.groupNumber)) return {&key, true};
    if (!standsBeforeCare(key.groupNumber, kb)) return {};
    rest = withoutKey(rest, key.text);
  }
}

}  // namespace

CareKey findCareKey(const ShortText& line, const KnowledgeBase& kb, bool afterCare) {
  if (!afterCare) return firstCareKeyIn(line, kb);
  // After a care reply the follow-up keys count too: the keys are walked.
  ShortText rest = line;
  bool harmless = false;  // a harmless sense was taken out: it answers if nothing else does
  const KeyNode* firstFollowUp = nullptr;
  for (const KeyNode& key : kb.keyList) {
    const CareRole role = kb.careRoleOf(key.groupNumber);
    if (role == CareRole::FollowUp && firstFollowUp == nullptr) firstFollowUp = &key;
    if (!rest.contains(key.text.view())) continue;
    if (role == CareRole::None) {
      if (!standsBeforeCare(key.groupNumber, kb)) return {};
      rest = withoutKey(rest, key.text);
      harmless = true;
      continue;
    }
    // Nothing holds back a patient who asks to leave after a care reply.
    if (role == CareRole::FollowUp && holdsLeavingKey(line, kb)) return {};
    return {&key, true};
  }
  return firstFollowUp != nullptr && !harmless ? CareKey{firstFollowUp, false} : CareKey{};
}

}  // namespace zorva
