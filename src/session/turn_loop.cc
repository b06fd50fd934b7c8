#include "session/turn_loop.h"

#include <cstdint>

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
  void addPoints(int points) { state_.mannersScore = static_cast<std::int16_t>(state_.mannersScore + points); }
  void pause(int duration) { analyzingPause(static_cast<std::uint16_t>(duration), state_.windowTop, outside_); }
  // Says a remark under its source (one with no phrase only starts a new
  // line) and ends the turn in light grey.
  Step remark(const char* source, const ShortText& text);
  void speakAs(const char* source) { state_.speechSource = source; }
  int turnsDiv(int divisor) const { return state_.turnCount / divisor; }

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

Step Turn::remark(const char* source, const ShortText& text) {
  speakAs(source);
  sayRemark(text, state_.voice(), outside_);
  console_.setTextColor(kLightGrey);
  return Step::EndTurn;
}

Step Turn::mannersEndTest() {
  if (state_.turnCount >= 6 && random_.random(4) != 2 && state_.mannersRatio >= 2.4)
    return stepOf(endForManners(state_, outside_));
  return Step::Go;
}

Step Turn::mannersWarningTest() {
  if (state_.mannersRatio >= 2.05 && state_.turnCount > 2 && random_.random(3) == 0) {
    pause(1600 + random_.random(3000));
    return remark("warning", mannersWarning(state_.patientName, random_));
  }
  return Step::Go;
}

Step Turn::mannersTests() {
  const Step step = mannersEndTest();
  return step != Step::Go ? step : mannersWarningTest();
}

bool Turn::topicReturn(int chance) {
  if (tender_ || !state_.topics.available || random_.random(chance) != 0) return false;
  speakAs("topic");
  returnToTopic(kb_, state_, outside_);
  return true;
}

Step Turn::blankLineScreen() {
  addPoints(random_.random(3) + turnsDiv(2));
  if (const Step step = mannersTests(); step != Step::Go) return step;
  if (topicReturn(12)) return Step::EndTurn;
  console_.setTextColor(kWhite);
  pause(1500 + random_.random(1500));
  return remark("screen blank", blankRemark(state_.patientName, random_));
}

Step Turn::repetitionScreen(bool hasLetter) {
  const TurnLines& lines = state_.lines;
  if (!(lines.previousLine == lines.patientLine && hasLetter && random_.random(3) != 0)) return Step::Go;
  console_.setTextColor(kWhite);
  pause(1500 + random_.random(1500));
  addPoints(turnsDiv(3) + 1);
  if (const Step step = mannersTests(); step != Step::Go) return step;
  if (topicReturn(9)) return Step::EndTurn;
  return remark("screen repeat", repeatRemark(state_.patientName, random_));
}

Step Turn::badEnglishScreen() {
  if (!isBadEnglish(state_.lines.patientLine)) return Step::Go;
  addPoints(turnsDiv(6) + 1);
  if (const Step step = mannersTests(); step != Step::Go) return step;
  // Four times in seven the points stay but the line goes on unremarked.
  if (random_.random(7) >= 3) return Step::Go;
  if (const Step step = mannersEndTest(); step != Step::Go) return step;
  addPoints(turnsDiv(6));
  if (const Step step = mannersWarningTest(); step != Step::Go) return step;
  if (topicReturn(11)) return Step::EndTurn;
  pause(1500 + random_.random(1500));
  speakAs("screen bad-english");
  say(badEnglishRemark(state_.patientName, random_), state_.voice(), outside_);
  return Step::EndTurn;
}

Step Turn::tooShortScreen() {
  if (!(state_.lines.patientLine.length() < 10 && random_.random(13) < 5)) return Step::Go;
  console_.setTextColor(kWhite);
  pause(1150 + random_.random(1550));
  addPoints(random_.random(5) + turnsDiv(5) + 2);
  if (const Step step = mannersTests(); step != Step::Go) return step;
  if (topicReturn(10)) return Step::EndTurn;
  return remark("screen too-short", tooShortRemark(state_.patientName, random_));
}

Step Turn::tooLongScreen() {
  if (!(state_.lines.patientLine.length() > 140 + random_.random(50) && random_.random(3) == 1)) return Step::Go;
  console_.setTextColor(kWhite);
  pause(1550 + random_.random(1550));
  return remark("screen too-long", tooLongRemark(state_.patientName, random_));
}

// A care line (care set) is answered by its care or follow-up key alone.
void Turn::compose(const ShortText& line, const CareKey& care) {
  const ComposedReply reply =
      care ? composeCareReply(care, state_.lines, kb_, state_.tables, random_)
           : composeReply(line, state_.memoryMode == 'R', state_.lines, kb_, state_.topics, state_.tables, random_);
  state_.replyText = reply.text;
  state_.replyCount = reply.replyCount;
  state_.memoryMode = reply.memoryMode;
  state_.noKeyMatched = reply.match.fallback;
  state_.matchedKeyword = reply.match.keyword;
  state_.replySource = reply.source;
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
  if (chance < 0.25 && state_.memoryMode != 0) {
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
  // After a care reply the next line may get a follow-up; after any other
  // reply it may not.
  state_.careFollowUp = care && kb_.isCareGroup(care.key->groupNumber);
  speakAs("reply");
  console_.setTextColor(kWhite);
  state_.replyText = tidySpacing(state_.replyText);
  pause(40 * state_.replyText.length());
  if (!care && !tender_ && state_.turnCount > 45 && random_.random(40) == 0) {
    state_.replyText = longTalkRemark(state_.patientName, random_);
    speakAs("long-talk");
  }
  if (state_.replyText == ShortText(" ") + kQuitReply) return stepOf(quitConversation(state_, outside_));
  finishReply(state_.replyText, {state_.patientName, state_.matchedKeyword, state_.timeWord}, state_.tables,
              outside_.clock.now(), random_);
  say(state_.replyText, state_.voice(), outside_);
  console_.setTextColor(kLightGrey);
  return Step::EndTurn;
}

Step Turn::run() {
  console_.setTextColor(kWhite);
  pause(0);
  state_.lines.previousLine = state_.lines.patientLine;
  if (state_.quoteCount == -2) state_.lines.previousLine.clear();
  ++state_.turnCount;
  state_.quoteCount = static_cast<std::int16_t>(state_.quoteCount + 2);
  if (state_.turnCount > 1) drawStatusHeader(state_.headerFields(), outside_);

  console_.setTextColor(kLightGrey);
  console_.writeText(" > ");
  state_.speechSource = kPatientLineSource;
  readPatientLine(state_.lines.rawLine, state_.log, outside_);
  prepareRawLine(state_.lines.rawLine);
  if (state_.mannersScore < 0) state_.mannersScore = 0;
  state_.mannersRatio = mannersRatioOf(state_);
  const bool hasLetter = lineHasLetter(state_.lines.rawLine);
  if (lineIsBlank(state_.lines.rawLine)) return blankLineScreen();

  random_.reseedFromClock();
  // A line in danger, and right after a care reply a line that no ordinary
  // key answers, get a reply of their care or follow-up group whatever else
  // the turn would do: no topic return, manners points, screen, long-talk
  // remark, other line answered or memorising stands in its way.
  const ShortText screened = screenedLineOf(state_.lines.rawLine);
  const CareKey care = findCareKey(screened, kb_, state_.careFollowUp);
  state_.careFollowUp = false;
  // A line of sadness, grief or fear gets its tender group's reply, not a
  // tease about its length or spelling or a change of subject.
  tender_ = !care && isTenderLine(screened, kb_);
  if (!care && topicReturn(46)) return Step::EndTurn;
  buildPronounTable(random_.random(2) + 1, state_.tables.pronouns);
  if (buildTurnLines(state_.lines)) {
    // The exit word: the log keeps what it holds, without ending lines.
    state_.log.file.close();
    return Step::EndProgram;
  }
  if (care) return answer(care);

  const std::int16_t saved = state_.mannersScore;
  addPoints(swearPenalty(state_.lines.patientLine, state_.turnCount, random_));
  if (state_.mannersScore > saved)
    if (const Step step = mannersTests(); step != Step::Go) return step;
  addPoints(-apologyCredit(state_.lines.patientLine, random_));
  if (state_.mannersScore - saved > 15) state_.mannersScore = static_cast<std::int16_t>(saved + 15);
  if (state_.mannersScore < 0) state_.mannersScore = 0;
  state_.mannersRatio = mannersRatioOf(state_);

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
  if (state.turnCount <= 1) return 0;
  return static_cast<double>(state.mannersScore) / state.turnCount;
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
