#include "session/turn_loop.h"

#include <cstdint>
#include <utility>

#include "common/clock.h"
#include "common/outside.h"
#include "common/random.h"
#include "console/console.h"
#include "knowledge/care_search.h"
#include "knowledge/key_search.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/reply_composer.h"
#include "remarks/screening_remarks.h"
#include "session/conversation_end.h"
#include "session/session_state.h"
#include "session/topic_return.h"
#include "speech/analyzing_pause.h"
#include "speech/line_editor.h"
#include "speech/say.h"
#include "speech/status_header.h"
#include "text/line_screening.h"
#include "text/pronoun_swap.h"
#include "text/reply_finish.h"

namespace zorva {

namespace {

// A key with several replies must not give the same text twice running; a
// group whose replies all read alike would ask for ever, so the asking stops
// here and the last text stands.
constexpr int kMaxRecompositions = 64;

// The turn's odds, pauses and points. A chance is one draw of random(n),
// tested as the code says: the draws and their order are part of what a
// replay under a seed gives, so none may move.

// base + random(spread): a pause in ms, or a length in characters.
struct Drawn {
  int base;
  int spread;
};
// random(drawn) (not drawn when 0) + turnCount div perTurns + fixed.
struct Points {
  int drawn;
  int perTurns;
  int fixed;
};

// Manners.
constexpr int kEndingFromTurn = 6;          // no ending for manners before the sixth turn
constexpr int kEndingSpareOutOf = 4;        // even then a draw of 2 in 4 lets the patient off:
constexpr int kEndingSpareDraw = 2;         //   she gives one more chance one time in four
constexpr double kEndingRatio = 2.4;        // points per turn at which she ends the conversation
constexpr int kWarningAfterTurn = 2;        // no warning in the first two turns
constexpr double kWarningRatio = 2.05;      // points per turn that earn a warning, just short of the end
constexpr int kWarningOneIn = 3;            // warned one time in three, so that it does not nag
constexpr Drawn kWarningPause{1600, 3000};  // she weighs her words before a warning
constexpr int kMostSwearPoints = 15;        // one line's swearing adds at most this, however much it holds

// One turn in so many that reach a draw comes back to a remembered topic
// instead of answering: rarely on an ordinary line, more often where the
// line gives her little to answer.
constexpr int kTopicOneIn = 46;                 // any line
constexpr int kTopicAfterBlankOneIn = 12;       // a blank line
constexpr int kTopicAfterRepeatOneIn = 9;       // a line said again
constexpr int kTopicAfterBadEnglishOneIn = 11;  // poor English
constexpr int kTopicAfterTooShortOneIn = 10;    // a line too short

// The screens.
constexpr Points kBlankPoints{3, 2, 0};           // a blank line costs more as the talk goes on
constexpr Drawn kRemarkPause{1500, 1500};         // her thought before a blank-line, repetition or English remark
constexpr int kRepeatPassOutOf = 3;               // a draw of 0 in 3 lets a repetition pass unremarked
constexpr Points kRepeatPoints{0, 3, 1};          // saying a line again costs a point, more later on
constexpr Points kBadEnglishPoints{0, 6, 1};      // poor English costs a point even unremarked,
constexpr int kBadEnglishRemarkOutOf = 7;         // is remarked on at a draw below 3 in 7,
constexpr int kBadEnglishRemarkBelow = 3;         //   three times in seven,
constexpr Points kBadEnglishMorePoints{0, 6, 0};  //   and then costs these again
constexpr int kTooShortLength = 10;               // shorter, its two padding spaces counted: 7 letters at most
constexpr int kTooShortOutOf = 13;                // a short line is remarked on at a draw below 5 in 13,
constexpr int kTooShortBelow = 5;                 //   five times in thirteen
constexpr Drawn kTooShortPause{1150, 1550};       // a short line gets a shorter thought
constexpr Points kTooShortPoints{5, 5, 2};        // and costs points drawn, more later on, and two
constexpr Drawn kTooLongLength{140, 50};          // longer than 140 to 189, drawn afresh each turn, is too long
constexpr int kTooLongOutOf = 3;                  // a long line is remarked on at a draw of 1 in 3,
constexpr int kTooLongDraw = 1;                   //   one time in three, and costs nothing
constexpr Drawn kTooLongPause{1550, 1550};        // a long line takes long to read

// The reply.
constexpr double kMemoriseChance = 0.25;  // a memorable key's line is kept for later one time in four
constexpr int kContractionStyles = 2;     // the pronoun table's style, drawn each turn: 1 or 2
constexpr int kReplyPausePerChar = 40;    // ms of thought for each character of the reply
constexpr int kLongTalkAfterTurn = 45;    // from the 46th turn on,
constexpr int kLongTalkOneIn = 40;        //   one reply in forty is a remark on the talk's length

// Where a turn goes next.
enum class Step { Go, EndTurn, NewPatient, EndProgram };

Step stepOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::NewPatient: return Step::NewPatient;
    case Outcome::End: return Step::EndProgram;
    case Outcome::Continue: break;
  }
  return Step::EndTurn;
}

class Turn {
 public:
  Turn(const KnowledgeBase& kb, SessionState& state, Outside& outside)
      : kb_(kb), state_(state), outside_(outside), console_(outside.console), random_(outside.random) {}

  Step run();

 private:
  // Points are summed in 32 bits and stored back in 16, as the score is kept.
  void addPoints(int points) {
    state_.conversation.mannersScore = static_cast<std::int16_t>(state_.conversation.mannersScore + points);
  }
  void pause(int duration) { analyzingPause(static_cast<std::uint16_t>(duration), state_.windowTop, outside_); }
  void pause(Drawn duration) { pause(drawn(duration)); }
  int drawn(Drawn value) { return value.base + random_.random(value.spread); }
  int points(Points p) { return (p.drawn > 0 ? random_.random(p.drawn) : 0) + turnsDiv(p.perTurns) + p.fixed; }
  // Says a remark under its source (one with no phrase only starts a new
  // line) and ends the turn in light grey.
  Step remark(SpeechSource source, const ShortText& text);
  int turnsDiv(int divisor) const { return state_.conversation.turnCount / divisor; }

  Step mannersEndTest();
  Step mannersWarningTest();
  Step mannersTests();
  bool topicReturn(int chance);

  Step blankLineScreen();
  Step repetitionScreen(bool hasLetter);
  Step badEnglishScreen();
  Step tooShortScreen();
  Step tooLongScreen();
  void compose(const ShortText& line, const CareKey& care);
  void composeTheReply(const CareKey& care);
  Step answer(const CareKey& care);

  const KnowledgeBase& kb_;
  SessionState& state_;
  Outside& outside_;
  Console& console_;
  Random& random_;
  // The line is answered by a tender group: no topic return, tease or
  // long-talk remark takes the place of its reply.
  bool tender_ = false;
};

Step Turn::remark(SpeechSource source, const ShortText& text) {
  sayRemark(text, state_.voice(source), outside_);
  console_.setTextColor(kLightGrey);
  return Step::EndTurn;
}

Step Turn::mannersEndTest() {
  if (state_.conversation.turnCount >= kEndingFromTurn && random_.random(kEndingSpareOutOf) != kEndingSpareDraw &&
      state_.conversation.mannersRatio >= kEndingRatio)
    return stepOf(endForManners(state_, outside_));
  return Step::Go;
}

Step Turn::mannersWarningTest() {
  if (state_.conversation.mannersRatio >= kWarningRatio && state_.conversation.turnCount > kWarningAfterTurn &&
      random_.random(kWarningOneIn) == 0) {
    pause(kWarningPause);
    return remark(SpeechSource::Warning, mannersWarning(state_.patientName, random_));
  }
  return Step::Go;
}

Step Turn::mannersTests() {
  const Step step = mannersEndTest();
  return step != Step::Go ? step : mannersWarningTest();
}

bool Turn::topicReturn(int chance) {
  if (tender_ || !state_.topics.available || random_.random(chance) != 0) return false;
  returnToTopic(kb_, state_, outside_);
  return true;
}

Step Turn::blankLineScreen() {
  addPoints(points(kBlankPoints));
  if (const Step step = mannersTests(); step != Step::Go) return step;
  if (topicReturn(kTopicAfterBlankOneIn)) return Step::EndTurn;
  console_.setTextColor(kWhite);
  pause(kRemarkPause);
  return remark(SpeechSource::ScreenBlank, blankRemark(state_.patientName, random_));
}

Step Turn::repetitionScreen(bool hasLetter) {
  const TurnLines& lines = state_.lines;
  if (!(lines.previousLine == lines.patientLine && hasLetter && random_.random(kRepeatPassOutOf) != 0)) return Step::Go;
  console_.setTextColor(kWhite);
  pause(kRemarkPause);
  addPoints(points(kRepeatPoints));
  if (const Step step = mannersTests(); step != Step::Go) return step;
  if (topicReturn(kTopicAfterRepeatOneIn)) return Step::EndTurn;
  return remark(SpeechSource::ScreenRepeat, repeatRemark(state_.patientName, random_));
}

Step Turn::badEnglishScreen() {
  if (!isBadEnglish(state_.lines.patientLine)) return Step::Go;
  addPoints(points(kBadEnglishPoints));
  if (const Step step = mannersTests(); step != Step::Go) return step;
  // Four times in seven the points stay but the line goes on unremarked.
  if (random_.random(kBadEnglishRemarkOutOf) >= kBadEnglishRemarkBelow) return Step::Go;
  if (const Step step = mannersEndTest(); step != Step::Go) return step;
  addPoints(points(kBadEnglishMorePoints));
  if (const Step step = mannersWarningTest(); step != Step::Go) return step;
  if (topicReturn(kTopicAfterBadEnglishOneIn)) return Step::EndTurn;
  pause(kRemarkPause);
  say(badEnglishRemark(state_.patientName, random_), state_.voice(SpeechSource::ScreenBadEnglish), outside_);
  return Step::EndTurn;
}

Step Turn::tooShortScreen() {
  if (!(state_.lines.patientLine.length() < kTooShortLength && random_.random(kTooShortOutOf) < kTooShortBelow))
    return Step::Go;
  console_.setTextColor(kWhite);
  pause(kTooShortPause);
  addPoints(points(kTooShortPoints));
  if (const Step step = mannersTests(); step != Step::Go) return step;
  if (topicReturn(kTopicAfterTooShortOneIn)) return Step::EndTurn;
  return remark(SpeechSource::ScreenTooShort, tooShortRemark(state_.patientName, random_));
}

Step Turn::tooLongScreen() {
  if (!(state_.lines.patientLine.length() > drawn(kTooLongLength) && random_.random(kTooLongOutOf) == kTooLongDraw))
    return Step::Go;
  console_.setTextColor(kWhite);
  pause(kTooLongPause);
  return remark(SpeechSource::ScreenTooLong, tooLongRemark(state_.patientName, random_));
}

// A care line (care set) is answered by its care or follow-up key alone.
void Turn::compose(const ShortText& line, const CareKey& care) {
  ComposedReply& reply = state_.composing;
  if (care)
    composeCareReply(reply, care, state_.lines, kb_, state_.tables, random_);
  else
    composeReply(reply, line, state_.memoryMode == 'R', state_.lines, kb_, state_.topics, state_.tables, random_);
  state_.replyText = std::move(reply.text);
  state_.replyCount = reply.replyCount;
  state_.memoryMode = reply.memoryMode;
  state_.noKeyMatched = reply.match.fallback;
  state_.matchedKeyword = std::move(reply.match.keyword);
  state_.replySource = std::move(reply.source);
}

void Turn::composeTheReply(const CareKey& care) {
  state_.previousReply = state_.lastReply;
  compose(state_.lines.patientLine, care);
  state_.lastReply = state_.replyText;
  for (int attempt = 1;
       attempt < kMaxRecompositions && state_.replyCount > 1 && state_.lastReply == state_.previousReply;
       ++attempt) {
    compose(state_.lines.patientLine, care);
    state_.lastReply = state_.replyText;
  }
  if (care) return;  // never memorised, and no other line is answered
  const double chance = random_.randomReal();
  if (chance < kMemoriseChance && state_.memoryMode != 0) {
    state_.memoryHeld = true;
    state_.memoryLine = state_.lines.patientLine;
  } else if (state_.noKeyMatched && state_.memoryHeld && !tender_) {
    // Nothing to say about this line: come back to one said earlier.
    state_.memoryHeld = false;
    state_.memoryMode = 'R';
    compose(state_.memoryLine, CareKey{});
  }
}

Step Turn::answer(const CareKey& care) {
  composeTheReply(care);
  // After a care or follow-up reply the next line may get a follow-up, so a
  // talk in danger stays with it ("no" then "no, I don't have a plan"); after
  // any other reply it may not.
  state_.conversation.careFollowUp = static_cast<bool>(care);
  console_.setTextColor(kWhite);
  tidySpacingInPlace(state_.replyText);
  pause(kReplyPausePerChar * state_.replyText.length());
  SpeechSource source = SpeechSource::Reply;
  if (!care && !tender_ && state_.conversation.turnCount > kLongTalkAfterTurn && random_.random(kLongTalkOneIn) == 0) {
    state_.replyText = longTalkRemark(state_.patientName, random_);
    source = SpeechSource::LongTalk;
  }
  if (state_.replyText == ShortText(" ") + kQuitReply) return stepOf(quitConversation(state_, outside_));
  finishReply(state_.replyText, {state_.patientName, state_.matchedKeyword, state_.timeWord}, state_.tables,
              outside_.clock.now(), random_);
  say(state_.replyText, state_.voice(source), outside_);
  console_.setTextColor(kLightGrey);
  return Step::EndTurn;
}

Step Turn::run() {
  console_.setTextColor(kWhite);
  pause(0);
  state_.lines.previousLine = state_.lines.patientLine;
  if (state_.conversation.quoteCount == -kLinesPerTurn) state_.lines.previousLine.clear();
  ++state_.conversation.turnCount;
  state_.conversation.quoteCount = static_cast<std::int16_t>(state_.conversation.quoteCount + kLinesPerTurn);
  if (state_.conversation.turnCount > 1) drawStatusHeader(state_.headerFields(), outside_);

  console_.setTextColor(kLightGrey);
  console_.writeText(" > ");
  state_.logging = SpeechSource::Patient;
  readPatientLine(state_.lines.rawLine, state_.log, outside_);
  prepareRawLine(state_.lines.rawLine);
  if (state_.conversation.mannersScore < 0) state_.conversation.mannersScore = 0;
  state_.conversation.mannersRatio = mannersRatioOf(state_);
  const bool hasLetter = lineHasLetter(state_.lines.rawLine);
  if (lineIsBlank(state_.lines.rawLine)) return blankLineScreen();

  random_.reseedFromClock();
  // A line in danger, and right after a care reply a line that no ordinary
  // key answers, get a reply of their care or follow-up group whatever else
  // the turn would do: no topic return, manners points, screen, long-talk
  // remark, other line answered or memorising stands in its way.
  const ShortText screened = screenedLineOf(state_.lines.rawLine);
  const CareKey care = findCareKey(screened, kb_, state_.conversation.careFollowUp);
  state_.conversation.careFollowUp = false;
  // A line of sadness, grief or fear gets its tender group's reply, not a
  // tease about its length or spelling or a change of subject.
  tender_ = !care && isTenderLine(screened, kb_);
  if (!care && topicReturn(kTopicOneIn)) return Step::EndTurn;
  buildPronounTable(random_.random(kContractionStyles) + 1, state_.tables.pronouns);
  if (buildTurnLines(state_.lines)) {
    // The exit word: the log keeps what it holds, without ending lines.
    state_.log.file.close();
    return Step::EndProgram;
  }
  if (care) return answer(care);

  const std::int16_t saved = state_.conversation.mannersScore;
  addPoints(swearPenalty(state_.lines.patientLine, state_.conversation.turnCount, random_));
  if (state_.conversation.mannersScore > saved)
    if (const Step step = mannersTests(); step != Step::Go) return step;
  addPoints(-apologyCredit(state_.lines.patientLine, random_));
  if (state_.conversation.mannersScore - saved > kMostSwearPoints)
    state_.conversation.mannersScore = static_cast<std::int16_t>(saved + kMostSwearPoints);
  if (state_.conversation.mannersScore < 0) state_.conversation.mannersScore = 0;
  state_.conversation.mannersRatio = mannersRatioOf(state_);

  if (const Step step = repetitionScreen(hasLetter); step != Step::Go) return step;
  if (!tender_) {
    if (const Step step = badEnglishScreen(); step != Step::Go) return step;
    if (const Step step = tooShortScreen(); step != Step::Go) return step;
  }
  if (const Step step = tooLongScreen(); step != Step::Go) return step;
  return answer(CareKey{});
}

}  // namespace

double mannersRatioOf(const SessionState& state) {
  if (state.conversation.turnCount <= 1) return 0;
  return static_cast<double>(state.conversation.mannersScore) / state.conversation.turnCount;
}

Outcome runTurnLoop(const KnowledgeBase& kb, SessionState& state, Outside& outside) {
  for (;;) {
    switch (Turn(kb, state, outside).run()) {
      case Step::NewPatient: return Outcome::NewPatient;
      case Step::EndProgram: return Outcome::End;
      case Step::Go:
      case Step::EndTurn: break;
    }
  }
}

}  // namespace zorva
