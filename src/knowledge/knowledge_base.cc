/*
 * Looks up what the knowledge base holds for a group or a reply, and builds the key index. Lookups
 * out of range give an empty text, no role or false, so callers need not check group numbers
 * first.
 */
#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

// The empty text is static because a reference to it is handed out.
const ShortText& entryOf(const std::vector<ShortText>& table, int group) {
  static const ShortText kEmpty(25);
  if (group < 1 || group >= static_cast<int>(table.size())) return kEmpty;
  return table[group];
}

}  // namespace

const ShortText& KnowledgeBase::fallbackEchoOf(int group) const { return entryOf(fallbackEcho, group); }

const ShortText& KnowledgeBase::topicNameOf(int group) const { return entryOf(topicName, group); }

CareRole KnowledgeBase::careRoleOf(int group) const {
  if (group < 1 || group >= static_cast<int>(careRoles.size())) return CareRole::None;
  return careRoles[group];
}

bool KnowledgeBase::isTenderGroup(int group) const {
  return group >= 1 && group < static_cast<int>(tenderGroups.size()) && tenderGroups[group];
}

const ShortText& KnowledgeBase::replyOf(const KeyNode& key, int number) const {
  static const ShortText kEmpty(255);
  // Replies count from 1: with firstReply 10, reply 3 is at index 12.
  const int index = key.firstReply + number - 1;
  if (key.firstReply < 0 || number < 1 || number > key.replyCount ||
      index >= static_cast<int>(replyList.size()))
    return kEmpty;
  return replyList[index].text;
}

void KnowledgeBase::indexKeys() {
  // A follow-up key answers only the line after a care reply, through the
  // care search: for findKey it is not there.
  std::vector<std::string_view> texts;
  texts.reserve(keyList.size());
  // An empty text is never found but holds its place, so index positions match keyList and the key
  // counts agree, as key_search's firstKeyIn requires. The care roles must be set before this
  // runs.
  for (const KeyNode& key : keyList) texts.push_back(isFollowUpGroup(key.groupNumber) ? "" : key.text.view());
  keyIndex = KeyIndex(texts);
}

}  // namespace zorva
