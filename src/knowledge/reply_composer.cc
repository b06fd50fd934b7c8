#include "knowledge/reply_composer.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/random.h"
#include "knowledge/care_search.h"
#include "knowledge/key_search.h"
#include "knowledge/knowledge_base.h"
#include "text/echo_clause.h"
#include "text/pronoun_swap.h"
#include "text/turn_lines.h"
#include "text/verb_forms.h"

namespace zorva {

namespace {

constexpr std::string_view kClauseMarkText = "\xF0";
static_assert(static_cast<unsigned char>(kClauseMarkText[0]) == kClauseMark);

constexpr std::string_view kClausePunctuation = ".,!?;";

constexpr double kPreviousLineChanceAfterFallback = 0.4;
constexpr double kPreviousLineChance = 0.01;

// Each punctuation mark becomes a space and the character after it the clause
// mark; the scan goes on after the clause mark, so "?!" leaves one mark.
void markClauses(ShortText& text) {
  for (int i = 1; i <= text.length(); ++i) {
    if (kClausePunctuation.find(static_cast<char>(text.at(i))) == std::string_view::npos) continue;
    text.set(i, ' ');
    if (i < text.length()) text.set(++i, kClauseMark);
  }
}

// Where keyword stands in echoSource: as it is, or right after a punctuation
// mark, where the clause mark took the place of its leading space (the I of
// "HI. I FEEL"). 0 when it stands in neither way.
int keyPosition(const ShortText& echoSource, const ShortText& keyword) {
  const int k = echoSource.find(keyword.view());
  if (k > 0 || keyword.at(1) != ' ') return k;
  std::array<char, ShortText::kMaxCapacity> afterMark;
  const std::string_view rest = keyword.view().substr(1);
  afterMark[0] = kClauseMarkText[0];
  rest.copy(afterMark.data() + 1, rest.size());
  return echoSource.find(std::string_view(afterMark.data(), rest.size() + 1));
}

std::string_view lastWordOf(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return {};
  text = text.substr(0, end + 1);
  const std::size_t space = text.rfind(' ');
  return space == std::string_view::npos ? text : text.substr(space + 1);
}

// Puts in echo the words of echoSource after the key, up to the end of
// their clause (echo_clause.h), with a space in front and without a word left
// hanging at the end. Empty when the key does not stand in echoSource as it
// stood in the line searched (a ':' or '"' beside it, the fallback key), so
// that the group's fallback echo serves.
void echoAfterKey(const ShortText& echoSource, const ShortText& keyword, ShortText& echo) {
  echo.clear();
  const int k = keyPosition(echoSource, keyword);
  if (k == 0) return;
  echo = " ";
  const std::size_t after = static_cast<std::size_t>(k - 1 + keyword.length());
  if (after < static_cast<std::size_t>(echoSource.length())) echo.append(echoSource.view().substr(after));

  joinRepeatedWords(echo);
  const int cut = clauseEndOf(echo, lastWordOf(keyword.view()));
  if (cut > 0) {
    echo.erase(cut, echo.length());
    dropDanglingWords(echo);
  }
}

// The word of text that begins at position at (from 1), up to a space or a
// closing mark; empty when none begins there.
std::string_view wordAt(const ShortText& text, int at) {
  const std::string_view rest = text.view().substr(static_cast<std::size_t>(std::max(at - 1, 0)));
  return rest.substr(0, rest.find_first_of(" ?!.,;"));
}

// An echo whose last word the template says right after it ("WHY * TODAY?"
// with "MY EXAM TODAY") gives that word up, so that it is not said twice.
void dropWordTheTemplateRepeats(ShortText& echo, const ShortText& replyText, int p) {
  const int at = replyText.at(p) == ' ' ? p + 1 : p;
  const std::string_view next = wordAt(replyText, at);
  const std::string_view last = lastWordOf(echo.view());
  if (next.empty() || last != next) return;
  const std::size_t space = echo.view().find_last_not_of(' ', echo.view().rfind(next) - 1);
  echo.erase(space == std::string_view::npos ? 1 : static_cast<int>(space) + 2, echo.length());
}

// A template that puts the echo right after the key ("\ *") reads the key
// as the subject of the echo when the group's fallback echo begins with a
// verb (MY SISTER with IS ON MY MIND): the line's echo must then begin with
// a verb too ("IS ALWAYS LATE"), or the fallback echo serves in its place
// (not YOUR SISTER MUCH LATELY). A key that ends in a verb or a question
// word (MY DREAM IS, WHEN) is followed by a complement or a clause instead.
bool echoNeedsVerb(const ShortText& replyText, int p, const KeyMatch& match) {
  const bool afterKey = (p > 2 && replyText.at(p - 1) == ' ' && replyText.at(p - 2) == '\\') ||
                        (p > 1 && replyText.at(p - 1) == '\\');
  if (!afterKey || !beginsAsPredicate(match.fallbackEcho.view())) return false;
  return !endsInVerb(match.keyword.view()) && !isQuestionWord(lastWordOf(match.keyword.view()));
}

// Replaces the marker at p of replyText by the echo; p is the position of
// the first "*".
void insertEcho(int p, bool firstWordOnly, const ShortText& line, ComposedReply& reply, SwapTables& tables,
                Random& random) {
  // The private copy of the line and the echo, kept from one reply to the
  // next so that their buffers are reused.
  thread_local ShortText echoSource;
  thread_local ShortText echo;
  ShortText& replyText = reply.text;
  echoSource = line;
  markClauses(echoSource);

  const bool needsVerb = echoNeedsVerb(replyText, p, reply.match);
  // The marker goes together with the character before it.
  const bool markerLast = p == replyText.length();
  if (p > 1) {
    replyText.erase(p - 1, 2);
    --p;
  } else {
    replyText.erase(p, 1);
  }
  if (markerLast) return;

  echoAfterKey(echoSource, reply.match.keyword, echo);
  reply.source.echoesLine = !(echo.empty() || echo == " " || echo == "  ") &&
                            (!needsVerb || beginsWithVerb(echo.view(), takesPlainVerbs(lastWordOf(reply.match.keyword.view()))));
  if (!reply.source.echoesLine) echo = reply.match.fallbackEcho;
  if (!echo.empty() && echo.at(1) != ' ') echo.insert(" ", 1);
  if (replyText.at(p) == ' ') replyText.erase(p, 1);

  echo.append(' ');
  swapPronouns(echo, tables, random, reply.match.keyword.view());
  if (echo.at(echo.length()) == ' ') echo.erase(echo.length(), 1);

  if (firstWordOnly) {
    const int space = echo.find(" ", 2);
    if (space > 0) echo.erase(space, echo.length());
  }
  dropWordTheTemplateRepeats(echo, replyText, p);

  replyText.insert(echo.view(), p);
  const int after = p + echo.length();
  const unsigned char next = replyText.at(after);
  if (next != 0 && next != '?' && next != '.' && next != '!' && next != ' ') replyText.insert(" ", after);
}

// Picks one of the matched key's replies with random(replyCount) and puts
// the echo at its first marker.
void replyFromMatch(ReplySource::Kind kind, const ShortText& echoSource, const KnowledgeBase& kb,
                    ComposedReply& reply, SwapTables& tables, Random& random) {
  const KeyNode& key = *reply.match.key;
  reply.replyCount = key.replyCount;
  const int n = random.random(key.replyCount);
  reply.text = kb.replyOf(key, n + 1);
  reply.source.kind = kind;
  reply.source.keyText = key.text;
  reply.source.group = key.groupNumber;
  reply.source.replyNumber = n + 1;
  reply.source.namesKey = reply.text.contains("\\");
  reply.source.echoesLine = false;

  const int underscore = reply.text.find("_");
  const bool firstWordOnly = underscore > 0;
  if (firstWordOnly) reply.text.set(underscore, '*');

  const int p = reply.text.find("*");
  reply.source.echoes = p > 0;
  if (p > 0) insertEcho(p, firstWordOnly, echoSource, reply, tables, random);

  reply.memoryMode = key.memorable ? 1 : 0;
}

}  // namespace

void composeReply(ComposedReply& reply, const ShortText& line, bool answersMemory, const TurnLines& lines,
                  const KnowledgeBase& kb, TopicMemory& topics, SwapTables& tables, Random& random) {
  const ShortText* answered = &line;
  findKey(reply.match, *answered, kb, topics, random);
  const ShortText* echoSource = &lines.fullLine;

  // The previous line is answered now and then; the reals are drawn even
  // when there is no previous line. A line of a tender group is always
  // answered itself.
  const bool tender = kb.isTenderGroup(reply.match.key->groupNumber);
  bool previousChance = false;
  if (!tender) {
    if (reply.match.keyword == kFallbackKey) previousChance = random.randomReal() < kPreviousLineChanceAfterFallback;
    if (!previousChance) previousChance = random.randomReal() < kPreviousLineChance;
  }
  const bool answersPrevious = previousChance && !lines.previousLine.empty();
  if (answersPrevious) {
    answered = &lines.previousLine;
    findKey(reply.match, *answered, kb, topics, random);
    echoSource = &lines.previousLine;
  }

  if (answersMemory) echoSource = answered;

  using Kind = ReplySource::Kind;
  const Kind kind = answersPrevious ? Kind::Previous
                    : answersMemory ? Kind::Memory
                    : tender        ? Kind::Tender
                    : reply.match.fallback ? Kind::Fallback
                                           : Kind::Key;
  replyFromMatch(kind, *echoSource, kb, reply, tables, random);
}

ComposedReply composeReply(const ShortText& line, bool answersMemory, const TurnLines& lines, const KnowledgeBase& kb,
                           TopicMemory& topics, SwapTables& tables, Random& random) {
  ComposedReply reply;
  composeReply(reply, line, answersMemory, lines, kb, topics, tables, random);
  return reply;
}

void composeCareReply(ComposedReply& reply, const CareKey& care, const TurnLines& lines, const KnowledgeBase& kb,
                      SwapTables& tables, Random& random) {
  const KeyNode& key = *care.key;
  reply.match.key = &key;
  reply.match.fallback = false;
  if (care.keyInLine)
    reply.match.keyword = key.text;
  else
    reply.match.keyword = " ";
  reply.match.fallbackEcho = kb.fallbackEchoOf(key.groupNumber);
  using Kind = ReplySource::Kind;
  const Kind kind = !kb.isFollowUpGroup(key.groupNumber) ? Kind::Care
                    : care.keyInLine                     ? Kind::FollowUp
                                                         : Kind::FollowUpGroup;
  // A line that holds no key has no words after one: the fallback echo serves.
  static const ShortText kNoLine;
  replyFromMatch(kind, care.keyInLine ? lines.fullLine : kNoLine, kb, reply, tables, random);
}

ComposedReply composeCareReply(const CareKey& care, const TurnLines& lines, const KnowledgeBase& kb, SwapTables& tables,
                               Random& random) {
  ComposedReply reply;
  composeCareReply(reply, care, lines, kb, tables, random);
  return reply;
}

}  // namespace zorva
