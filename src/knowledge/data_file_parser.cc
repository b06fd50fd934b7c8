#include "knowledge/data_file_parser.h"

#include <algorithm>

#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::size_t kLineRead = 255;

// The group being read, and what is needed to close it.
struct OpenGroup {
  int firstKey = -1;  // index into keyList; -1 when no group is open
  int firstReply = -1;
  int replies = 0;
};

class Parser {
 public:
  Parser(KnowledgeBase& kb, DataFileListener& listener) : kb_(kb), listener_(listener) {}

  // False when the record would overflow a group number or a reply count.
  bool record(int lineNumber, std::string_view line);
  void finish() {
    if (group_.replies > 0) closeGroup();
  }
  int groups() const { return kb_.keyList.empty() ? 0 : groupNumber_; }

 private:
  bool addKey(const ShortText& text);
  bool addReply(int lineNumber, const ShortText& text);
  void closeGroup();
  template <typename Entry>
  Entry& groupEntry(std::vector<Entry>& table, const Entry& empty);

  KnowledgeBase& kb_;
  DataFileListener& listener_;
  OpenGroup group_;
  bool memorable_ = true;
  int groupNumber_ = 1;
};

bool Parser::record(int lineNumber, std::string_view line) {
  const ShortText text = recordText(line);
  const char letter = line.empty() ? '\0' : line.front();
  listener_.recordRead(lineNumber, letter, text);
  switch (letter) {
    case 'K': return addKey(text);
    case 'R': return addReply(lineNumber, text);
    case 'P': memorable_ = false; break;
    case 'M':
    case 'S':
    case 'C':
    case 'F':
      if (kb_.keyList.empty()) {
        listener_.groupTextBeforeFirstKey(lineNumber, letter, text);
      } else if (letter == 'M') {
        groupEntry(kb_.fallbackEcho, ShortText(25)) = text.view();
      } else if (letter == 'C' || letter == 'F') {
        groupEntry(kb_.careRoles, CareRole::None) = letter == 'C' ? CareRole::Care : CareRole::FollowUp;
      } else {
        groupEntry(kb_.topicName, ShortText(25)) = text.copy(2, text.length() - 2).view();
      }
      break;
    case '#': break;
    default: listener_.invalidRecord(lineNumber, text);
  }
  return true;
}

bool Parser::addKey(const ShortText& text) {
  if (group_.replies > 0) {
    if (groupNumber_ == kMaxGroups) return false;
    closeGroup();
    ++groupNumber_;
  }
  KeyNode key;
  key.text = text;
  key.groupNumber = static_cast<std::int16_t>(groupNumber_);
  kb_.keyList.push_back(key);
  if (group_.firstKey < 0) group_.firstKey = static_cast<int>(kb_.keyList.size()) - 1;
  return true;
}

bool Parser::addReply(int lineNumber, const ShortText& text) {
  if (kb_.keyList.empty()) {
    listener_.replyBeforeFirstKey(lineNumber, text);
    return true;
  }
  if (group_.replies == kMaxGroupReplies) return false;
  kb_.replyList.push_back(ReplyNode{text});
  if (group_.firstReply < 0) group_.firstReply = static_cast<int>(kb_.replyList.size()) - 1;
  ++group_.replies;
  return true;
}

void Parser::closeGroup() {
  for (std::size_t i = group_.firstKey; i < kb_.keyList.size(); ++i) {
    KeyNode& key = kb_.keyList[i];
    key.replyCount = static_cast<std::int16_t>(group_.replies);
    key.firstReply = group_.firstReply;
    key.memorable = memorable_;
  }
  group_ = OpenGroup{};
}

// The entry of the last key's group, the table grown to hold it.
template <typename Entry>
Entry& Parser::groupEntry(std::vector<Entry>& table, const Entry& empty) {
  const std::size_t group = kb_.keyList.back().groupNumber;
  if (table.size() <= group) table.resize(group + 1, empty);
  return table[group];
}

}  // namespace

ShortText recordText(std::string_view line) {
  std::string_view body = line.size() > 2 ? line.substr(2) : line;
  ShortText text;
  if (body.empty() || body.front() != ' ') text.append(' ');
  text.append(body);
  if (text.at(text.length()) != ' ') text.append(' ');
  return text;
}

DataFileSummary parseDataFile(std::string_view bytes, KnowledgeBase& kb, DataFileListener& listener) {
  kb = KnowledgeBase();
  DataFileSummary summary;
  if (const std::size_t end = bytes.find(kCtrlZ); end != std::string_view::npos) {
    bytes = bytes.substr(0, end);
    summary.endedAtCtrlZ = true;
  }
  Parser parser(kb, listener);
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t lineEnd = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    const std::string_view line = bytes.substr(at, std::min(lineEnd - at, kLineRead));
    at = lineEnd;
    if (at < bytes.size()) at += bytes.substr(at, 2) == "\r\n" ? 2 : 1;
    if (!parser.record(++summary.lines, line)) {
      summary.tooLarge = true;
      break;
    }
  }
  parser.finish();
  summary.groups = parser.groups();
  return summary;
}

AnswerFault answerFaultOf(const KnowledgeBase& kb) {
  if (kb.keyList.empty()) return AnswerFault::NoKeys;
  if (kb.keyList.back().replyCount <= 0) return AnswerFault::LastKeyWithoutReplies;
  return AnswerFault::None;
}

}  // namespace zorva
