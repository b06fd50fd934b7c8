/*
 * Parses a knowledge base while a listener keeps each record with its line number, then checks the
 * resulting keys, groups and replies and gathers findings and figures in one KbCheck. The records
 * are first matched to the parsed keys and replies by their order, because the later checks look
 * up lines by key or reply position. Writing the report is a separate step that only reads the
 * finished KbCheck.
 */
#include "author/kb_check.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "author/kb_care_check.h"
#include "common/visible_text.h"
#include "common/words.h"
#include "knowledge/data_file_parser.h"
#include "knowledge/key_search.h"

namespace zorva {

namespace {

constexpr int kGroupTextCapacity = 25;

struct Record {
  int lineNumber;
  char letter;
  ShortText text;
};

// Gathers every record and every complaint of the parse.
class Collector final : public DataFileListener {
 public:
  explicit Collector(std::vector<KbFinding>& findings) : findings_(findings) {}

  void invalidRecord(int lineNumber, const ShortText& text) override {
    error(lineNumber, "invalid record: the loader shows \"Error reading ZORVA.DAT, invalid record ID.\" for \"" +
                          text.str() + "\" and skips it");
  }
  void replyBeforeFirstKey(int lineNumber, const ShortText&) override {
    error(lineNumber, "reply before the first key: the loader shows \"Data file error: reply found before "
                      "first key.\" and drops it");
  }
  void groupTextBeforeFirstKey(int lineNumber, char letter, const ShortText&) override {
    error(lineNumber, std::string(1, letter) + " record before the first key: there is no group to set");
  }
  void recordRead(int lineNumber, char letter, const ShortText& text) override {
    records.push_back(Record{lineNumber, letter, text});
  }

  // Kept in the order in which the parser reports them; mapLines depends on that order to pair
  // records with keys and replies.
  std::vector<Record> records;

 private:
  void error(int lineNumber, std::string message) {
    findings_.push_back(KbFinding{lineNumber, KbSeverity::Error, std::move(message)});
  }
  // The same vector that the Checker adds to, so the parse complaints are sorted and counted
  // together with the later findings.
  std::vector<KbFinding>& findings_;
};

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out += text;
  out += '"';
  return out;
}
std::string quoted(const ShortText& text) { return quoted(text.view()); }

// Characters a screened patient line can hold: the editor's marks turn into
// spaces, the grave accent into an apostrophe, letters into capitals.
bool reachesScreenedLine(unsigned char c) {
  // Small letters fail here too; checkKey reports them with a message of their own.
  return c == ' ' || c == '\'' || c == '&' || c == '(' || c == ')' || isDigit(static_cast<char>(c)) ||
         isCapital(static_cast<char>(c));
}

// Both marks count towards one total, so a text with one * and one _ gives 2.
int markerCount(const ShortText& text) {
  const std::string_view t = text.view();
  return static_cast<int>(std::count(t.begin(), t.end(), '*') + std::count(t.begin(), t.end(), '_'));
}

// Spaces at the ends are ignored, but any other text beside the quit reply makes it an ordinary
// reply.
bool isQuitReply(const ShortText& text) {
  std::string_view t = text.view();
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t == kQuitReply;
}

// Works on a KbCheck that the caller owns: kb_ refers to the knowledge base inside check_, which
// is only read here, while lines, findings and figures are written to check_.
class Checker {
 public:
  explicit Checker(KbCheck& check) : check_(check), kb_(check.kb) {}

  void run(const std::vector<Record>& records, const DataFileSummary& summary);

 private:
  void add(int line, KbSeverity severity, std::string message) {
    check_.findings.push_back(KbFinding{line, severity, std::move(message)});
  }
  void mapLines(const std::vector<Record>& records);
  void checkKey(std::size_t index, std::map<std::string, std::size_t>& seen, const KeyIndex& answering);
  bool canMatch(const ShortText& key) const;
  void checkGroups();
  void checkSharedReplies();
  void checkFallback();
  void countFigures();

  KbCheck& check_;
  const KnowledgeBase& kb_;
  // Lines of the reply records in file order. A position here matches one in kb_.replyList only
  // when both lists have the same size, which checkSharedReplies tests before using it.
  std::vector<int> replyLines_;
};

void Checker::run(const std::vector<Record>& records, const DataFileSummary& summary) {
  mapLines(records);
  if (summary.tooLarge)
    add(summary.lines, KbSeverity::Error, "the loader stops here: too many groups or replies for a 16-bit count");
  std::map<std::string, std::size_t> seen;
  // Only keys a screened line can hold may shadow a later key. A follow-up
  // key counts only on the turn after a care reply: it shadows no ordinary
  // key, which answers on every other turn.
  std::vector<std::string_view> answering, answeringOrdinary;
  answering.reserve(kb_.keyList.size());
  answeringOrdinary.reserve(kb_.keyList.size());
  for (const KeyNode& key : kb_.keyList) {
    // An unmatchable key leaves an empty text in its place instead of being left out, so that a
    // position in the index stays the position in keyList.
    answering.push_back(canMatch(key.text) ? key.text.view() : "");
    answeringOrdinary.push_back(kb_.isFollowUpGroup(key.groupNumber) ? "" : answering.back());
  }
  const KeyIndex answeringIndex(answering);
  const KeyIndex ordinaryIndex(answeringOrdinary);
  // A follow-up key can be shadowed by any earlier key, so it is tested against the index of all
  // keys; the others are tested against the one where follow-up keys are blank.
  for (std::size_t i = 0; i < kb_.keyList.size(); ++i)
    checkKey(i, seen, kb_.isFollowUpGroup(kb_.keyList[i].groupNumber) ? answeringIndex : ordinaryIndex);
  checkGroups();
  checkSharedReplies();
  checkCareGroups(check_, check_.findings);
  checkFallback();
  countFigures();
  // The sort is stable, so findings on the same line keep the order in which they were made, parse
  // complaints first.
  std::stable_sort(check_.findings.begin(), check_.findings.end(),
                   [](const KbFinding& a, const KbFinding& b) { return a.lineNumber < b.lineNumber; });
}

// Keys, replies, M and S records in the order the parse met them.
void Checker::mapLines(const std::vector<Record>& records) {
  // Slot 0 is a filler that lets a group number serve as the index: the first key of group 1 finds
  // a size of 1 and adds its line at index 1, and further keys of that group add nothing.
  check_.groupLines.assign(1, 0);
  for (const Record& record : records) {
    if (record.letter == 'K') {
      // Without this stop, a key record that has no entry in keyList would make the next line read
      // past the end of the list.
      if (check_.keyLines.size() >= kb_.keyList.size()) break;  // the parse stopped
      // The number of lines mapped so far is the position of the current key, so its own line may
      // be added only after this lookup.
      const int group = kb_.keyList[check_.keyLines.size()].groupNumber;
      if (group >= static_cast<int>(check_.groupLines.size())) check_.groupLines.push_back(record.lineNumber);
      check_.keyLines.push_back(record.lineNumber);
    } else if (record.letter == 'R' && !check_.keyLines.empty()) {
      // Replies before the first key are not added, since the loader drops them; counting them
      // would shift every later reply to a wrong line.
      replyLines_.push_back(record.lineNumber);
      if (markerCount(record.text) > 1)
        add(record.lineNumber, KbSeverity::Error,
            "template with more than one * or _: only the first is filled in, the others are spoken as they "
            "stand");
    } else if ((record.letter == 'M' || record.letter == 'S') && !check_.keyLines.empty()) {
      // Two characters of an S text are not counted: one of 27 characters passes as 25, while an M
      // text of 26 gets the warning.
      const int kept = record.letter == 'M' ? record.text.length() : record.text.length() - 2;
      if (kept > kGroupTextCapacity)
        add(record.lineNumber, KbSeverity::Warning,
            std::string(1, record.letter) + " text " + quoted(record.text) + " is cut at 25 characters");
    }
  }
}

bool Checker::canMatch(const ShortText& key) const {
  const std::string_view t = key.view();
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return reachesScreenedLine(c); }) &&
         t.front() == ' ' && t.back() == ' ';
}

// Checks one key in three steps: its form, whether the same text came before, and whether an
// earlier key shadows it. The map seen carries the texts from call to call, so the keys must be
// passed in list order.
void Checker::checkKey(std::size_t index, std::map<std::string, std::size_t>& seen, const KeyIndex& answering) {
  const KeyNode& key = kb_.keyList[index];
  const int line = check_.keyLines[index];
  const ShortText& text = key.text;
  const bool last = index + 1 == kb_.keyList.size();

  // A key with the fallback mark is judged by its place alone; the tests of form below are for
  // keys that a patient's line has to contain.
  if (text.contains(kFallbackMark)) {
    if (!last)
      add(line, KbSeverity::Error,
          "fallback key " + quoted(text) + " before the last key: it never answers, and the fallback is the last key");
  } else {
    const std::string_view t = text.view();
    if (hasSmallLetter(t))
      add(line, KbSeverity::Error, "key " + quoted(text) + " is not in capitals: the upper-cased line never holds it");
    if (t.empty() || t.front() != ' ' || t.back() != ' ')
      add(line, KbSeverity::Error,
          "key " + quoted(text) + " is not padded with a space at each end (a key is cut at 40 characters)");
    // Small letters are passed over because the test for capitals has already reported them. Only
    // the first odd character is named.
    const auto odd = std::find_if(t.begin(), t.end(), [](char c) {
      return !reachesScreenedLine(static_cast<unsigned char>(c)) && !isSmallLetter(c);
    });
    if (odd != t.end())
      add(line, KbSeverity::Error,
          "key " + quoted(text) + " holds '" + std::string(1, *odd) +
              "', which never reaches the screened line: the key can never answer");
  }

  // Nor does a follow-up key duplicate an ordinary one.
  const bool followUp = kb_.isFollowUpGroup(key.groupNumber);
  // The prefix keeps the two kinds apart in one map: a follow-up key " MOTHER " is stored as "F
  // MOTHER ", which no ordinary key padded with a space can equal. A text that is already there
  // keeps its first index, so a third copy also points to the first.
  const auto [first, inserted] = seen.emplace((followUp ? "F" : "") + text.str(), index);
  if (!inserted) {
    add(line, KbSeverity::Error,
        "duplicate of the key " + quoted(text) + " on line " + std::to_string(check_.keyLines[first->second]));
    // An equal earlier key is also contained in this one, so going on could report the same pair a
    // second time as shadowing.
    return;
  }
  const int shadow = answering.firstKeyIn(text.view());
  // A key may find itself, so only a smaller position counts. With " MOTHER " at 3 and " MY MOTHER
  // " at 7, the search in the longer key gives 3 and it is reported; with the two places
  // exchanged, each key finds itself and both can answer.
  if (shadow >= 0 && static_cast<std::size_t>(shadow) < index) {
    const ShortText& earlier = kb_.keyList[shadow].text;
    add(line, KbSeverity::Error,
        "key " + quoted(text) + " can never answer: the key " + quoted(earlier) + " on line " +
            std::to_string(check_.keyLines[shadow]) + " is contained in it and always answers first");
  }
}

void Checker::checkGroups() {
  // The second test guards the index below: groupLines may be shorter than the group count
  // suggests, and needs an entry at kGroupTableSize + 1.
  if (kb_.groupCount() > kGroupTableSize && check_.groupLines.size() > kGroupTableSize + 1u)
    add(check_.groupLines[kGroupTableSize + 1], KbSeverity::Warning,
        "group " + std::to_string(kGroupTableSize + 1) + " begins here: older readers of the format stop at " +
            std::to_string(kGroupTableSize) + " groups");
  for (std::size_t i = 0; i < kb_.keyList.size(); ++i) {
    const KeyNode& key = kb_.keyList[i];
    if (i > 0 && kb_.keyList[i - 1].groupNumber == key.groupNumber) continue;  // one finding per group
    const int line = check_.keyLines[i];
    if (key.replyCount <= 0) {
      add(line, KbSeverity::Error, "group of the key " + quoted(key.text) + " has no replies");
      // The tests below judge the replies, so a group without any gets this one finding.
      continue;
    }
    bool quit = false;
    bool echo = false;
    for (int n = 1; n <= key.replyCount; ++n) {
      const ShortText& reply = kb_.replyOf(key, n);
      quit = quit || isQuitReply(reply);
      echo = echo || markerCount(reply) > 0;
    }
    if (quit && key.replyCount > 1)
      add(line, KbSeverity::Error,
          "group of the key " + quoted(key.text) +
              " mixes the quit reply " + std::string(kQuitReply) +
              " with other replies: a request to leave would be taken only now and then");
    if (key.text.contains(kFallbackMark)) {
      if (echo)
        add(line, KbSeverity::Warning,
            "the fallback has templates with * or _: a line that matches no key has no key to echo after");
    } else if (echo && kb_.fallbackEchoOf(key.groupNumber).empty()) {
      // An empty fallback echo is taken as a missing M record.
      add(line, KbSeverity::Warning,
          "group of the key " + quoted(key.text) +
              " has templates with * or _ but no M record: when the key ends the line the echo is empty");
    }
  }
}

// Each group says its replies in turn, so a text that two groups share can
// come three times in one talk, however well each group avoids repeating
// itself.
void Checker::checkSharedReplies() {
  if (replyLines_.size() != kb_.replyList.size()) return;  // the parse stopped: lines and replies differ
  std::map<std::string_view, std::size_t> firstKeyOfText;  // reply text to the index of its group's first key
  for (std::size_t i = 0; i < kb_.keyList.size(); ++i) {
    const KeyNode& key = kb_.keyList[i];
    if (i > 0 && kb_.keyList[i - 1].groupNumber == key.groupNumber) continue;
    for (int n = 1; n <= key.replyCount; ++n) {
      const ShortText& reply = kb_.replyOf(key, n);
      if (isQuitReply(reply)) continue;
      // The first group to use a text stays its owner, so a text shared by three groups gives two
      // findings, both naming the first group. The views point into the knowledge base, which does
      // not change meanwhile.
      const auto [first, inserted] = firstKeyOfText.emplace(reply.view(), i);
      // A text repeated within its own group is not reported here.
      if (inserted || kb_.keyList[first->second].groupNumber == key.groupNumber) continue;
      // n counts from 1 and firstReply is a position from 0: with firstReply 10, the third reply
      // has its line at position 12.
      add(replyLines_[key.firstReply + n - 1], KbSeverity::Warning,
          "reply " + quoted(reply) + " stands also in the group of the key " + quoted(kb_.keyList[first->second].text) +
              " on line " + std::to_string(check_.keyLines[first->second]) +
              ": each group says it in turn, so it may come three times in one talk");
    }
  }
}

void Checker::checkFallback() {
  switch (answerFaultOf(kb_)) {
    case AnswerFault::NoKeys:
      add(0, KbSeverity::Error, "no key at all: the fallback key " + quoted(kFallbackKey) + " must end the file");
      // There is no last key to look at, and calling back() on the empty list below would be
      // undefined.
      return;
    case AnswerFault::LastKeyNotFallback:
    case AnswerFault::LastKeyWithoutReplies:
      // Both faults come here because a last key can have the wrong text and no replies at once.
      // The replies are tested here and the text after the switch, so such a key gets two
      // findings.
      if (kb_.keyList.back().replyCount <= 0)
        add(check_.keyLines.back(), KbSeverity::Error,
            "the last key " + quoted(kb_.keyList.back().text) +
                " has no replies: a line that matches no key would find nothing to say");
      break;
    case AnswerFault::FallbackMarked:  // the care check names it
    case AnswerFault::None: break;
  }
  if (kb_.keyList.back().text != kFallbackKey)
    add(check_.keyLines.back(), KbSeverity::Error,
        "the last key is " + quoted(kb_.keyList.back().text) + ", not " + quoted(kFallbackKey) +
            ": it answers every line that matches no key, and the program never learns that no key matched");
}

void Checker::countFigures() {
  KbFigures& figures = check_.figures;
  figures.groups = kb_.groupCount();
  figures.keys = static_cast<int>(kb_.keyList.size());
  figures.replies = static_cast<int>(kb_.replyList.size());
  // Groups are counted at their first key, and one group may add to several figures, for example
  // as a topic and as a care group.
  for (std::size_t i = 0; i < kb_.keyList.size(); ++i) {
    const KeyNode& key = kb_.keyList[i];
    if (i > 0 && kb_.keyList[i - 1].groupNumber == key.groupNumber) continue;
    if (isTopicName(kb_.topicNameOf(key.groupNumber))) ++figures.topics;
    if (key.memorable) ++figures.memorableGroups;
    if (kb_.isCareGroup(key.groupNumber)) ++figures.careGroups;
    if (kb_.isFollowUpGroup(key.groupNumber)) ++figures.followUpGroups;
    if (kb_.isTenderGroup(key.groupNumber)) ++figures.tenderGroups;
  }
}

const char* severityWord(KbSeverity severity) { return severity == KbSeverity::Error ? "error" : "warning"; }

}  // namespace

int KbCheck::count(KbSeverity severity) const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [severity](const KbFinding& f) { return f.severity == severity; }));
}

KbCheck checkKnowledgeBase(std::string_view bytes) {
  KbCheck check;
  Collector collector(check.findings);
  const DataFileSummary summary = parseDataFile(bytes, check.kb, collector);
  // The Checker holds references into check, but it is a temporary that is gone before check is
  // returned.
  Checker(check).run(collector.records, summary);
  return check;
}

void writeCheckReport(const KbCheck& check, std::string_view fileName, std::ostream& out) {
  for (const KbFinding& finding : check.findings)
    out << fileName << ':' << finding.lineNumber << ": " << severityWord(finding.severity) << ": "
        << visibleText(finding.message) << '\n';
  const KbFigures& f = check.figures;
  out << check.count(KbSeverity::Error) << " errors, " << check.count(KbSeverity::Warning) << " warnings\n"
      << "groups " << f.groups << " (older readers stop at " << kGroupTableSize << "), keys " << f.keys << ", replies "
      << f.replies << ", topics " << f.topics << ", memorable groups " << f.memorableGroups << '\n';
  out << "care groups " << f.careGroups << ", follow-up groups " << f.followUpGroups << ", tender groups "
      << f.tenderGroups << '\n';
}

}  // namespace zorva
