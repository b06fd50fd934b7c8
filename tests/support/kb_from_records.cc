/*
 * Builds the knowledge base in one pass over the lines. Consecutive K lines share a group; its
 * reply count, first reply and memorable flag are stamped on its keys when it closes, at the first
 * K after a reply or at the end. M, S, C, F and T lines apply to the latest key's group, or to
 * slot 0 before any key.
 */
#include "support/kb_from_records.h"

#include <gtest/gtest.h>

namespace zorva {

namespace {

// Positions count from 1. "R GO ON." gives " GO ON. "; a line of two characters or fewer has no
// text part cut out, so "P" gives " P ".
ShortText recordText(std::string_view line) {
  ShortText text(line.size() > 2 ? line.substr(2) : line);
  if (text.empty() || text.at(1) != ' ') text.insert(" ", 1);
  if (text.at(text.length()) != ' ') text.append(' ');
  return text;
}

}  // namespace

KnowledgeBase kbFromRecords(const std::vector<std::string_view>& lines) {
  KnowledgeBase kb;
  std::int16_t group = 1;
  bool memorable = true;
  int groupFirstKey = -1;  // index into keyList; -1 when no group is open
  int groupFirstReply = -1;
  std::int16_t groupReplies = 0;

  auto closeGroup = [&] {
    for (int i = groupFirstKey; i < static_cast<int>(kb.keyList.size()); ++i) {
      kb.keyList[i].replyCount = groupReplies;
      kb.keyList[i].firstReply = groupFirstReply;
      kb.keyList[i].memorable = memorable;
    }
    groupFirstKey = -1;
    groupFirstReply = -1;
    groupReplies = 0;
  };

  for (std::string_view line : lines) {
    const ShortText text = recordText(line);
    const char letter = line.empty() ? '\0' : line.front();
    const int lastGroup = kb.keyList.empty() ? 0 : kb.keyList.back().groupNumber;
    switch (letter) {
      case 'K':
        // With K A, K B, R X, K C, the last line closes group 1 over keys 0 and 1 and puts C in
        // group 2.
        if (groupReplies > 0) {
          closeGroup();
          ++group;
        }
        if (groupFirstKey < 0) groupFirstKey = static_cast<int>(kb.keyList.size());
        kb.keyList.push_back(KeyNode{});
        kb.keyList.back().groupNumber = group;
        kb.keyList.back().text = text;
        break;
      case 'R':
        if (groupFirstKey < 0) {
          ADD_FAILURE() << "reply before a key: " << line;
          break;
        }
        if (groupFirstReply < 0) groupFirstReply = static_cast<int>(kb.replyList.size());
        kb.replyList.push_back(ReplyNode{});
        kb.replyList.back().text = text;
        ++groupReplies;
        break;
      case 'M':
        kb.fallbackEcho.at(lastGroup) = text;
        break;
      case 'S':
        kb.topicName.at(lastGroup) = text.copy(2, text.length() - 2);
        break;
      case 'C':
      case 'F':
        if (kb.careRoles.size() <= static_cast<std::size_t>(lastGroup)) kb.careRoles.resize(lastGroup + 1);
        kb.careRoles[lastGroup] = letter == 'C' ? CareRole::Care : CareRole::FollowUp;
        break;
      case 'T':
        if (kb.tenderGroups.size() <= static_cast<std::size_t>(lastGroup)) kb.tenderGroups.resize(lastGroup + 1);
        kb.tenderGroups[lastGroup] = true;
        break;
      case 'P':
        // The flag is read when a group closes, so a P after a group's replies still covers that
        // group.
        memorable = false;
        break;
      case '#':
        break;
      default:
        ADD_FAILURE() << "not a record: " << line;
    }
  }
  // No K follows the last group, so it is closed here.
  if (groupReplies > 0) closeGroup();
  kb.indexKeys();
  return kb;
}

}  // namespace zorva
