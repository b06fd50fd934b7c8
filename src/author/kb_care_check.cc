/*
 * Walks the key list once, looks at each group through its first key, and adds findings on how
 * care, follow-up and tender groups are marked and placed. The walk remembers the first ordinary
 * group that has no excuse for standing early, and reports later care and follow-up groups against
 * it. It needs the keys of a group to stand side by side in the list, and check.keyLines to hold a
 * line for every key already.
 */
#include "author/kb_care_check.h"

#include <string>

#include "author/kb_check.h"
#include "knowledge/key_search.h"

namespace zorva {

namespace {

std::string quoted(const ShortText& text) { return "\"" + text.str() + "\""; }

std::string roleWord(CareRole role) { return role == CareRole::Care ? "care group" : "follow-up group"; }

bool holdsQuitReply(const KnowledgeBase& kb, const KeyNode& key) {
  // Replies are numbered from 1 within their group.
  for (int n = 1; n <= key.replyCount; ++n)
    if (kb.replyOf(key, n).contains("X949")) return true;
  return false;
}

// True when every key of the group that begins at keyList[first] holds the
// text of a care key: the group takes a harmless sense away from care ("BEAT
// ME AT CHESS" before "BEAT ME"), so it is meant to stand before them.
bool narrowsCareKeys(const KnowledgeBase& kb, std::size_t first) {
  const int group = kb.keyList[first].groupNumber;
  for (std::size_t i = first; i < kb.keyList.size() && kb.keyList[i].groupNumber == group; ++i) {
    bool holdsCareKey = false;
    // The whole list is searched, so the care key may stand after this group. With padded keys, "
    // BEAT ME AT CHESS " holds " BEAT ME " and passes.
    for (const KeyNode& care : kb.keyList)
      if (kb.careRoleOf(care.groupNumber) == CareRole::Care && kb.keyList[i].text.contains(care.text.view()))
        holdsCareKey = true;
    // One key without a care key inside is enough to make the group an ordinary one, because that
    // key could take lines from care for no such reason.
    if (!holdsCareKey) return false;
  }
  return true;
}

}  // namespace

void checkCareGroups(const KbCheck& check, std::vector<KbFinding>& findings) {
  const KnowledgeBase& kb = check.kb;
  auto error = [&findings](int line, std::string message) {
    findings.push_back(KbFinding{line, KbSeverity::Error, std::move(message)});
  };
  const KeyNode* firstOrdinary = nullptr;
  int firstOrdinaryLine = 0;
  int careGroups = 0;
  int firstFollowUpLine = 0;
  for (std::size_t i = 0; i < kb.keyList.size(); ++i) {
    const KeyNode& key = kb.keyList[i];
    if (i > 0 && kb.keyList[i - 1].groupNumber == key.groupNumber) continue;  // one look per group
    const int line = check.keyLines[i];
    const CareRole role = kb.careRoleOf(key.groupNumber);
    const bool last = i + 1 == kb.keyList.size();
    if (kb.isTenderGroup(key.groupNumber)) {
      if (role != CareRole::None)
        error(line, roleWord(role) + " of the key " + quoted(key.text) +
                        " is marked tender too: a care reply already stands before everything");
      if (last) error(line, "the fallback's group is marked tender: every line that matches no key would count as sad");
    }
    if (role == CareRole::None) {
      // Only the first such group is kept, so every misplaced group after it names the same key
      // and line.
      if (firstOrdinary == nullptr && !narrowsCareKeys(kb, i)) {
        firstOrdinary = &key;
        firstOrdinaryLine = line;
      }
      continue;
    }
    const std::string group = roleWord(role) + " of the key " + quoted(key.text);
    if (last) error(line, "the fallback's group is marked as a " + roleWord(role));
    if (firstOrdinary != nullptr)
      error(line, group + " stands after the ordinary group of the key " + quoted(firstOrdinary->text) +
                      " on line " + std::to_string(firstOrdinaryLine) +
                      ": a line holding keys of both would get the ordinary reply; care and follow-up groups "
                      "come first in the file");
    if (isTopicName(kb.topicNameOf(key.groupNumber)))
      error(line, group + " has a topic name: Zorva would later bring the line back up as a topic");
    if (holdsQuitReply(kb, key)) error(line, group + " holds the quit reply X949");
    if (role == CareRole::Care) ++careGroups;
    if (role == CareRole::FollowUp && firstFollowUpLine == 0) firstFollowUpLine = line;
  }
  // This has to wait for the end of the walk, as a care group may still follow the first follow-up
  // group. A line of 0 means that no follow-up group was met.
  if (careGroups == 0 && firstFollowUpLine > 0)
    findings.push_back(KbFinding{firstFollowUpLine, KbSeverity::Warning,
                                 "follow-up groups but no care group: a follow-up group answers only the line "
                                 "after a care reply, so it never answers"});
}

}  // namespace zorva
