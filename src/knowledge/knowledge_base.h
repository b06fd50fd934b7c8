#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/short_text.h"
#include "knowledge/key_index.h"

namespace zorva {

// The data file's own words: the fallback key, last in the file, holds
// kFallbackMark (as " Klast "), and a reply that is kQuitReply alone asks the
// patient whether to leave.
inline constexpr std::string_view kFallbackMark = "Klast";
inline constexpr std::string_view kFallbackKey = " Klast ";
inline constexpr std::string_view kQuitReply = "X949";

// One K record. Keys stand in keyList in file order; the key after a key is
// the next one in the list.
struct KeyNode {
  bool memorable = true;       // lines it answers may be memorised
  std::int16_t replyCount = 0; // replies of the group; 0 until the group closes
  std::int16_t groupNumber = 0;  // from 1
  int firstReply = -1;         // index into replyList; -1 until the group closes
  ShortText text{40};          // the key with its surrounding spaces
};

// One accepted R record; the replies of a group are replyCount consecutive
// nodes of replyList starting at its keys' firstReply.
struct ReplyNode {
  ShortText text{255};
};

inline constexpr int kGroupTableSize = 420;

// What a C or F record made of a group. A care group answers a line about
// being in danger (suicide, self-harm, abuse) and nothing may stand in its
// way; a follow-up group answers only the line right after a care reply.
enum class CareRole : std::uint8_t { None, Care, FollowUp };

// The knowledge base as loaded; built once, then read-only.
struct KnowledgeBase {
  std::vector<KeyNode> keyList;
  std::vector<ReplyNode> replyList;
  // By group number, from 1; entry 0 unused. At least kGroupTableSize + 1
  // entries, more when the file has more groups.
  std::vector<ShortText> fallbackEcho = std::vector<ShortText>(kGroupTableSize + 1, ShortText(25));
  std::vector<ShortText> topicName = std::vector<ShortText>(kGroupTableSize + 1, ShortText(25));
  // By group number, from 1; as long as the last group marked needs.
  std::vector<CareRole> careRoles;
  // By group number, from 1, as careRoles: the groups a T record marked
  // tender, for lines of sadness, grief or fear, which get their reply and
  // no tease, topic return or answer to another line in its place.
  std::vector<bool> tenderGroups;
  // keyList indexed for findKey, the follow-up keys left out; built by the
  // parse once the keys are read, and by anything else that fills keyList
  // (indexKeys). findKey walks keyList instead when the index holds another
  // number of keys.
  KeyIndex keyIndex;

  int groupCount() const { return keyList.empty() ? 0 : keyList.back().groupNumber; }
  // The group's text, or an empty text for a group number out of range.
  const ShortText& fallbackEchoOf(int group) const;
  const ShortText& topicNameOf(int group) const;
  CareRole careRoleOf(int group) const;
  bool isCareGroup(int group) const { return careRoleOf(group) == CareRole::Care; }
  bool isFollowUpGroup(int group) const { return careRoleOf(group) == CareRole::FollowUp; }
  bool isTenderGroup(int group) const;
  // The reply of a key counted from 1 within its group.
  const ShortText& replyOf(const KeyNode& key, int number) const;
  // Builds keyIndex from keyList and the care roles.
  void indexKeys();
};

}  // namespace zorva
