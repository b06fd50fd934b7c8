/*
 * Measures how a knowledge base meets patient lines, and writes the figures out. typeLine takes a
 * typed line through the editor's rules and the turn loop's screening; coverLines searches the
 * keys for what is left and adds up, by group, who answered and how likely the reply is to echo.
 * The senses check uses typeLine as well, so both see a line in the same form. writeReplayReport
 * puts figures measured in replays beside that estimate.
 */
#include "author/kb_line_coverage.h"

#include <cstdio>
#include <ostream>

#include "author/kb_check.h"
#include "author/replay.h"
#include "common/random.h"
#include "common/visible_text.h"
#include "knowledge/key_search.h"
#include "knowledge/topic_memory.h"
#include "speech/line_editor.h"
#include "text/line_screening.h"

namespace zorva {

namespace {

// The search draws only to decide whether to remember a topic; a source that
// always answers 0 keeps the coverage the same from run to run.
class ZeroRandom final : public Random {
 public:
  int random(int) override { return 0; }
  double randomReal() override { return 0.0; }
  void reseedFromClock() override {}
};

// The characters the line editor would have stored for this typed text.
void typeInto(const std::string& typed, RawLine& rawLine) {
  // Clearing first leaves zeros after the last stored character.
  rawLine.fill(0);
  int stored = 0;
  for (const char c : typed) {
    // The limit counts stored characters, not typed ones: a refused character takes up no room,
    // and a later one can still fit.
    if (stored == kMaxLineLength) break;
    if (editorAccepts(static_cast<unsigned char>(c))) rawLine[stored++] = static_cast<unsigned char>(c);
  }
}

// Gives "0.0%" when there is nothing to divide by. The part is a double because echoShares is a
// sum of fractions.
std::string percent(double part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", whole == 0 ? 0.0 : 100.0 * part / whole);
  return text;
}

// The share of a key's templates that echo the answered line.
double echoShareOf(const KeyNode& key, const KnowledgeBase& kb) {
  // A key without replies gives 0 here, before the division below.
  if (key.replyCount <= 0) return 0;
  int echoing = 0;
  for (int number = 1; number <= key.replyCount; ++number) {
    const ShortText& reply = kb.replyOf(key, number);
    // A template counts once whichever marker it holds, so 2 echoing templates out of 8 give 0.25.
    if (reply.contains("*") || reply.contains("_")) ++echoing;
  }
  return static_cast<double>(echoing) / key.replyCount;
}

}  // namespace

TypedLine typeLine(const std::string& typed) {
  TypedLine line;
  typeInto(typed, line.lines.rawLine);
  prepareRawLine(line.lines.rawLine);
  // The order matters: the raw line is prepared before the blank test, and buildTurnLines, which
  // also tells whether the line is the exit word, runs only for a line that is not blank.
  if (lineIsBlank(line.lines.rawLine))
    line.kind = TypedLine::Kind::Blank;
  else if (buildTurnLines(line.lines))
    line.kind = TypedLine::Kind::ExitWord;
  return line;
}

KbLineCoverage coverLines(const KbCheck& check, const std::vector<std::string>& lines) {
  KbLineCoverage coverage;
  coverage.answered.assign(check.kb.groupCount() + 1, 0);
  ZeroRandom random;
  for (std::string typed : lines) {
    if (!typed.empty() && typed.back() == '\r') typed.pop_back();
    ++coverage.lines;
    // A fresh memory for each line keeps a topic remembered from one line out of the next, so the
    // order of the lines does not change the counts.
    TopicMemory topics;
    const TypedLine turn = typeLine(typed);
    if (turn.kind == TypedLine::Kind::Blank) {
      ++coverage.blankLines;
      continue;
    }
    if (turn.kind == TypedLine::Kind::ExitWord) {
      ++coverage.exitWords;
      continue;
    }
    const KeyMatch match = findKey(turn.lines.patientLine, check.kb, topics, random);
    const KeyNode& key = *match.key;
    // Added before the fallback is told apart, because its replies can echo the line too and the
    // sum is divided by all searched lines.
    coverage.echoShares += echoShareOf(key, check.kb);
    if (match.fallback || key.groupNumber <= 0)
      coverage.unmatched.push_back(typed);
    else
      ++coverage.answered[key.groupNumber];
  }
  return coverage;
}

void writeCoverageReport(const KbCheck& check, const KbLineCoverage& coverage, std::ostream& out) {
  // Shares are taken of the searched lines only: of 10 lines with 2 blank and 1 exit word, 7 are
  // searched, and 2 unmatched make 28.6%.
  const int searched = coverage.searched();
  out << "lines " << coverage.lines << ", blank " << coverage.blankLines << ", exit word " << coverage.exitWords
      << ", searched " << searched << ", matched by no key " << coverage.unmatched.size() << " ("
      << percent(static_cast<double>(coverage.unmatched.size()), searched) << ")\n";
  for (const std::string& line : coverage.unmatched) out << "  no key: " << visibleText(line) << '\n';
  out << "replies expected to echo the line: " << percent(coverage.echoShares, searched)
      << " (the answering group's share of templates with * or _)\n";
  std::vector<int> firstKey(coverage.answered.size(), -1);
  // Walks backwards so that the earliest key of a group is written last and stays. The test comes
  // before the decrement takes effect in the body, so the unsigned index ends cleanly at 0 and an
  // empty list is skipped.
  for (std::size_t i = check.kb.keyList.size(); i-- > 0;) {
    const int group = check.kb.keyList[i].groupNumber;
    if (group > 0 && group < static_cast<int>(firstKey.size())) firstKey[group] = static_cast<int>(i);
  }
  int silent = 0;
  for (std::size_t group = 1; group < coverage.answered.size(); ++group) {
    const int count = coverage.answered[group];
    if (count == 0) {
      ++silent;
      continue;
    }
    // Relies on the coverage having been made from this same check: a group with a count then has
    // a key in the list, and its firstKey entry is not -1.
    out << "  group " << group << " (line " << check.keyLines[firstKey[group]] << ", \""
        << visibleText(check.kb.keyList[firstKey[group]].text.view()) << "\"): " << count
        << (count == 1 ? " line\n" : " lines\n");
  }
  out << "groups that answered no line: " << silent << '\n';
}

// withKey includes the replies that echo, so the second share is never below the first: of 40
// replies, 10 that echo and 4 more that name the key give 25.0% and 35.0%.
void writeReplayReport(const EchoFigures& sum, int seeds, std::ostream& out) {
  out << "replies that took up the line in a replay (seeds 1 to " << seeds << ", " << sum.replies
      << " replies): " << percent(sum.echoing, sum.replies) << " echo it, " << percent(sum.withKey, sum.replies)
      << " with the key itself; at most " << sum.longestRunWithout << " in a row took up none of it\n";
}

}  // namespace zorva
