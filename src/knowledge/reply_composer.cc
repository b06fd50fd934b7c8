#include "knowledge/reply_composer.h"

#include <array>
#include <string_view>

#include "common/random.h"
#include "knowledge/care_search.h"
#include "knowledge/key_search.h"
#include "knowledge/knowledge_base.h"
#include "session/session_state.h"
#include "text/pronoun_swap.h"

namespace zorva {

namespace {

// Written into the private copy of the line where a punctuation mark ended a
// clause; typed lines never hold it (CP437 240).
constexpr unsigned char kClauseMark = 240;
constexpr std::string_view kClauseMarkText = "\xF0";

constexpr std::string_view kClausePunctuation = ".,!?;";

// The words that end an echo, each as a whole word: followed by a space or
// by the clause mark.
constexpr std::array<std::string_view, 12> kConjunctions = {
    " AND ",  " AND\xF0",  " BUT ", " BUT\xF0", " EVEN ",        " EVEN\xF0",
    " THOUGH ", " THOUGH\xF0", " IF ",  " IF\xF0",  " IN ADDITION ", " IN ADDITION\xF0",
};

constexpr std::string_view kFallbackKey = " Klast ";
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

// The words of echoSource after the key, up to the first clause mark or
// conjunction, with a space in front. Empty when the key does not stand in
// echoSource as it stood in the line searched (a clause mark right before
// it, a ':' or '"' beside it, the fallback key), so that the group's
// fallback echo serves.
ShortText echoAfterKey(const ShortText& echoSource, const ShortText& keyword) {
  const int k = echoSource.find(keyword.view());
  if (k == 0) return ShortText();
  ShortText echo = ShortText(" ") + echoSource.copy(k + keyword.length(), ShortText::kMaxCapacity).view();

  int cut = echo.find(kClauseMarkText);
  for (std::string_view conjunction : kConjunctions) {
    const int at = echo.find(conjunction);
    if (at > 0 && (cut == 0 || at < cut)) cut = at;
  }
  if (cut > 0) echo = echo.copy(1, cut - 1);
  return echo;
}

// Replaces the marker at p of replyText by the echo; p is the position of
// the first "*".
void insertEcho(int p, bool firstWordOnly, ShortText echoSource, SessionState& state, Random& random) {
  ShortText& replyText = state.replyText;
  markClauses(echoSource);

  // The marker goes together with the character before it.
  const bool markerLast = p == replyText.length();
  if (p > 1) {
    replyText.erase(p - 1, 2);
    --p;
  } else {
    replyText.erase(p, 1);
  }
  if (markerLast) return;

  ShortText echo = echoAfterKey(echoSource, state.matchedKeyword);
  if (echo.empty() || echo == " " || echo == "  ") echo = state.matchedFallbackEcho;
  if (!echo.empty() && echo.at(1) != ' ') echo.insert(" ", 1);
  if (replyText.at(p) == ' ') replyText.erase(p, 1);

  echo.append(' ');
  swapPronouns(echo, state, random);
  if (echo.at(echo.length()) == ' ') echo.erase(echo.length(), 1);

  if (firstWordOnly) {
    const int space = echo.find(" ", 2);
    if (space > 0) echo = echo.copy(1, space - 1);
  }

  replyText.insert(echo.view(), p);
  const int after = p + echo.length();
  const unsigned char next = replyText.at(after);
  if (next != 0 && next != '?' && next != '.' && next != '!' && next != ' ') replyText.insert(" ", after);
}

// Picks one of key's replies with random(replyCount) and puts the echo at
// its first marker.
void replyFromKey(const KeyNode& key, ReplySource::Kind kind, const ShortText& echoSource, std::int16_t& replyCount,
                  const KnowledgeBase& kb, SessionState& state, Random& random) {
  replyCount = key.replyCount;
  const int n = random.random(key.replyCount);
  state.replyText = kb.replyOf(key, n + 1);
  state.replySource.kind = kind;
  state.replySource.keyText = key.text;
  state.replySource.group = key.groupNumber;
  state.replySource.replyNumber = n + 1;

  const int underscore = state.replyText.find("_");
  const bool firstWordOnly = underscore > 0;
  if (firstWordOnly) state.replyText.set(underscore, '*');

  const int p = state.replyText.find("*");
  if (p > 0) insertEcho(p, firstWordOnly, echoSource, state, random);
}

}  // namespace

void composeReply(ShortText line, std::int16_t& replyCount, char& memoryMode, const KnowledgeBase& kb,
                  SessionState& state, Random& random) {
  const ShortText* answered = &line;
  const KeyNode* key = &findKey(*answered, kb, state, random);
  ShortText echoSource = state.fullLine;

  // The previous line is answered now and then; the reals are drawn even
  // when there is no previous line.
  bool previousChance = false;
  if (state.matchedKeyword == kFallbackKey)
    previousChance = random.randomReal() < kPreviousLineChanceAfterFallback;
  if (!previousChance) previousChance = random.randomReal() < kPreviousLineChance;
  const bool answersPrevious = previousChance && !state.previousLine.empty();
  if (answersPrevious) {
    answered = &state.previousLine;
    key = &findKey(*answered, kb, state, random);
    echoSource = state.previousLine;
  }

  const bool answersMemory = memoryMode == 'R';
  if (answersMemory) echoSource = *answered;

  using Kind = ReplySource::Kind;
  const Kind kind = answersPrevious ? Kind::Previous
                    : answersMemory ? Kind::Memory
                    : state.noKeyMatched ? Kind::Fallback
                                         : Kind::Key;
  replyFromKey(*key, kind, echoSource, replyCount, kb, state, random);
  memoryMode = key->memorable ? 1 : 0;
}

void composeCareReply(const CareKey& care, std::int16_t& replyCount, const KnowledgeBase& kb, SessionState& state,
                      Random& random) {
  const KeyNode& key = *care.key;
  state.noKeyMatched = false;
  state.matchedKeyword = care.keyInLine ? key.text : ShortText(" ");
  state.matchedFallbackEcho = kb.fallbackEchoOf(key.groupNumber);
  using Kind = ReplySource::Kind;
  const Kind kind = !kb.isFollowUpGroup(key.groupNumber) ? Kind::Care
                    : care.keyInLine                     ? Kind::FollowUp
                                                         : Kind::FollowUpGroup;
  replyFromKey(key, kind, state.fullLine, replyCount, kb, state, random);
}

}  // namespace zorva
