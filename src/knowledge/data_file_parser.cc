/*
 * Builds a KnowledgeBase from the bytes of a data file, one record per line, the first character
 * choosing its kind. parseDataFile cuts the bytes into lines and feeds them in order to a Parser,
 * which appends keys and replies to flat lists and remembers the open group as indexes into them.
 * Keys learn their replies only when their group closes, at the first key after a reply or in
 * finish. Misplaced and unknown records go to the listener and parsing goes on; only a group
 * number or reply count at its limit stops it.
 */
#include "knowledge/data_file_parser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::size_t kLineRead = 255;
// What an editor saving as UTF-8 may put in front of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
  // The last group has no following key to close it, so this must run after the last record, even
  // when parsing stopped early.
  void finish() {
    if (group_.replies > 0) closeGroup();
  }
  int groups() const { return kb_.keyList.empty() ? 0 : groupNumber_; }

 private:
  bool addKey(ShortText&& text);
  bool addReply(int lineNumber, ShortText&& text);
  void closeGroup();
  template <typename Entry>
  typename std::vector<Entry>::reference groupEntry(std::vector<Entry>& table, const Entry& empty);

  KnowledgeBase& kb_;
  DataFileListener& listener_;
  OpenGroup group_;
  // Nothing sets this back to true, so a P record counts for the group still open and for those
  // closed later.
  bool memorable_ = true;
  int groupNumber_ = 1;
};

bool Parser::record(int lineNumber, std::string_view line) {
  ShortText text = recordText(line);
  // An empty line gets the letter '\0' and is reported as an invalid record.
  const char letter = line.empty() ? '\0' : line.front();
  listener_.recordRead(lineNumber, letter, text);
  switch (letter) {
    case 'K': return addKey(std::move(text));
    case 'R': return addReply(lineNumber, std::move(text));
    case 'P': memorable_ = false; break;
    case 'M':
    case 'S':
    case 'C':
    case 'F':
    case 'T':
      if (kb_.keyList.empty()) {
        listener_.groupTextBeforeFirstKey(lineNumber, letter, text);
      } else if (letter == 'M') {
        groupEntry(kb_.fallbackEcho, ShortText(25)) = text.view();
      } else if (letter == 'T') {
        groupEntry(kb_.tenderGroups, false) = true;
      } else if (letter == 'C' || letter == 'F') {
        groupEntry(kb_.careRoles, CareRole::None) = letter == 'C' ? CareRole::Care : CareRole::FollowUp;
      } else {
        // Leaves out the blank at each end: " CHESS " has length 7, and copy(2, 5) gives "CHESS".
        groupEntry(kb_.topicName, ShortText(25)) = text.copy(2, text.length() - 2).view();
      }
      break;
    case '#': break;
    default: listener_.invalidRecord(lineNumber, text);
  }
  return true;
}

bool Parser::addKey(ShortText&& text) {
  // A key after a reply starts a new group, while keys in a row share one: K, K, R, R, K puts two
  // keys in group 1 and the third in group 2. The limit is tested before anything changes, so
  // finish can still close the full group.
  if (group_.replies > 0) {
    if (groupNumber_ == kMaxGroups) return false;
    closeGroup();
    ++groupNumber_;
  }
  KeyNode& key = kb_.keyList.emplace_back();
  key.text = std::move(text);
  key.groupNumber = static_cast<std::int16_t>(groupNumber_);
  if (group_.firstKey < 0) group_.firstKey = static_cast<int>(kb_.keyList.size()) - 1;
  return true;
}

bool Parser::addReply(int lineNumber, ShortText&& text) {
  if (kb_.keyList.empty()) {
    listener_.replyBeforeFirstKey(lineNumber, text);
    return true;
  }
  if (group_.replies == kMaxGroupReplies) return false;
  kb_.replyList.push_back(ReplyNode{std::move(text)});
  if (group_.firstReply < 0) group_.firstReply = static_cast<int>(kb_.replyList.size()) - 1;
  ++group_.replies;
  return true;
}

void Parser::closeGroup() {
  // The group's keys run from firstKey to the end of the list, because this is called before the
  // next key is appended. Callers check for a reply first, which also ensures that firstKey is not
  // -1.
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
typename std::vector<Entry>::reference Parser::groupEntry(std::vector<Entry>& table, const Entry& empty) {
  // Needs at least one key, as back() on an empty list is undefined. Groups count from 1, so entry
  // 0 belongs to none.
  const std::size_t group = kb_.keyList.back().groupNumber;
  if (table.size() <= group) table.resize(group + 1, empty);
  return table[group];
}

}  // namespace

ShortText recordText(std::string_view line) {
  // "K HELLO" loses two characters and becomes " HELLO ", but a line of one or two characters is
  // kept whole: "K" becomes " K ". An empty line gives a single blank.
  const std::string_view body = line.size() > 2 ? line.substr(2) : line;
  // Laid out here first, so that the text is allocated once at its size.
  std::array<char, ShortText::kMaxCapacity> laid;
  std::size_t length = 0;
  if (body.empty() || body.front() != ' ') laid[length++] = ' ';
  const std::size_t kept = std::min(body.size(), laid.size() - length);
  std::copy_n(body.begin(), kept, laid.begin() + static_cast<std::ptrdiff_t>(length));
  length += kept;
  if (laid[length - 1] != ' ' && length < laid.size()) laid[length++] = ' ';
  return ShortText(std::string_view(laid.data(), length));
}

namespace {

// The lines of bytes, each without its end (CR LF, LF or CR), found in one
// scan that looks for each kind of line end only once past where it was.
std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  lines.reserve(bytes.size() / 24 + 1);
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  auto next = [end](const char* from, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
  };
  const char* lineFeed = next(at, '\n');
  const char* carriageReturn = next(at, '\r');
  while (at < end) {
    // A position is searched for again only once at has passed it; one that found nothing stays at
    // end, so the rest is not scanned anew for each line.
    if (lineFeed < at) lineFeed = next(at, '\n');
    if (carriageReturn < at) carriageReturn = next(at, '\r');
    const char* lineEnd = std::min(lineFeed, carriageReturn);
    lines.emplace_back(at, static_cast<std::size_t>(lineEnd - at));
    at = lineEnd;
    // CR LF counts as one line end: "A\r\n\nB" gives "A", "" and "B". A line end on the last byte
    // adds no empty line.
    if (at < end) at += *at == '\r' && at + 1 < end && at[1] == '\n' ? 2 : 1;
  }
  return lines;
}

}  // namespace

DataFileSummary parseDataFile(std::string_view bytes, KnowledgeBase& kb, DataFileListener& listener) {
  kb = KnowledgeBase();
  DataFileSummary summary;
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (const std::size_t end = bytes.find(kCtrlZ); end != std::string_view::npos) {
    bytes = bytes.substr(0, end);
    summary.endedAtCtrlZ = true;
  }
  const std::vector<std::string_view> lines = splitLines(bytes);
  std::size_t keys = 0;
  std::size_t replies = 0;
  for (std::string_view line : lines) {
    keys += line.starts_with('K');
    replies += line.starts_with('R');
  }
  kb.keyList.reserve(keys);
  kb.replyList.reserve(replies);

  Parser parser(kb, listener);
  for (std::string_view line : lines) {
    // The bytes of a line past 255 are dropped, not read as another record. The count rises before
    // the record is tried, so with tooLarge set it is the number of the line that did not fit.
    if (!parser.record(++summary.lines, line.substr(0, std::min(line.size(), kLineRead)))) {
      summary.tooLarge = true;
      break;
    }
  }
  parser.finish();
  kb.indexKeys();
  summary.groups = parser.groups();
  return summary;
}

AnswerFault answerFaultOf(const KnowledgeBase& kb) {
  if (kb.keyList.empty()) return AnswerFault::NoKeys;
  // Looking at the last key is enough: a key starts a new group only after a reply, so no earlier
  // group can lack one.
  if (kb.keyList.back().replyCount <= 0) return AnswerFault::LastKeyWithoutReplies;
  return AnswerFault::None;
}

}  // namespace zorva
