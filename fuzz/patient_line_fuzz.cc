// Any typed bytes through the path of a patient's line: the raw line tidied,
// the two forms of the line built, the screening measures, then the reply
// composed and finished against a small fixed knowledge base. A few turns
// run on one state, so that the previous line and the memory come into it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "common/clock.h"
#include "fuzz_support.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/reply_composer.h"
#include "session/session_state.h"
#include "text/line_screening.h"
#include "text/pronoun_swap.h"
#include "text/reply_finish.h"

namespace zorva {
namespace {

constexpr int kTurns = 4;

// Every marker a reply may hold, a topic, a fallback echo, a group that is
// not memorable, and the fallback key.
constexpr std::string_view kKnowledge =
    "K I AM NOT\r\nK I AM\r\nS YOUR MOOD\r\nM BEING LIKE THAT\r\n"
    "R WHY DO YOU SAY YOU ARE *?\r\nR HOW LONG HAVE YOU BEEN _, |?\r\nR IS IT BECAUSE \\ THAT YOU CAME ^?\r\n"
    "K MY MOTHER\r\nK MOTHER\r\nS YOUR MOTHER\r\nM MOTHER\r\nR TELL ME MORE ABOUT YOUR MOTHER *.\r\n"
    "R *\r\nR _\r\n"
    "K BYE\r\nR X949\r\n"
    "P\r\nK YOU\r\nR WE WERE TALKING ABOUT YOU, NOT ME *. TO I\r\n"
    "K Klast\r\nR PLEASE GO ON, |.\r\nR I SEE *.\r\n";

void checkRawLine(const RawLine& rawLine) {
  const auto end = std::find(rawLine.begin(), rawLine.end(), 0);
  require(end != rawLine.end(), "the tidied line ends in a zero byte");
  require(std::all_of(end, rawLine.end(), [](unsigned char c) { return c == 0; }),
          "every byte after the text is 0");
  for (auto c = rawLine.begin(); c != end && c + 1 != end; ++c)
    require(!(*c == ' ' && *(c + 1) == ' '), "no two spaces in a row");
}

}  // namespace
}  // namespace zorva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zorva;
  FuzzedDataProvider data(bytes, size);
  FuzzedRandom random(data);
  // Read-only once built: parsed for the first input only.
  static const KnowledgeBase kb = [] {
    KnowledgeBase built;
    parseQuietly(kKnowledge, built);
    return built;
  }();
  SessionState state;
  state.patientName = "DAN";
  const DateTime now{2000, 6, 5, 1, 9, 0, 0, 0};

  for (int turn = 0; turn < kTurns && data.remaining_bytes() > 0; ++turn) {
    // The raw line is the typed text followed by zero bytes: a zero ends it.
    std::string typed = data.ConsumeRandomLengthString(kRawLineSize);
    typed.resize(std::min(typed.find('\0'), typed.size()));
    state.lines.rawLine.fill(0);
    std::memcpy(state.lines.rawLine.data(), typed.data(), typed.size());
    prepareRawLine(state.lines.rawLine);
    checkRawLine(state.lines.rawLine);
    if (lineIsBlank(state.lines.rawLine)) continue;
    (void)lineHasLetter(state.lines.rawLine);

    ++state.conversation.turnCount;
    state.lines.previousLine = state.lines.patientLine;
    buildPronounTable(random.random(2) + 1, state.tables.pronouns);
    if (buildTurnLines(state.lines)) continue;
    require(state.lines.patientLine.length() <= 255 && state.lines.fullLine.length() <= 255,
            "the lines fit 255 characters");

    (void)swearPenalty(state.lines.patientLine, state.conversation.turnCount, random);
    (void)apologyCredit(state.lines.patientLine, random);
    (void)isBadEnglish(state.lines.patientLine);

    state.memoryMode = data.ConsumeBool() ? 'R' : 0;
    if (state.memoryMode == 'R') state.memoryLine = state.lines.previousLine;
    const bool fromMemory = state.memoryMode == 'R';
    ComposedReply reply = composeReply(fromMemory ? state.memoryLine : state.lines.patientLine, fromMemory,
                                       state.lines, kb, state.topics, state.tables, random);
    state.replyText = tidySpacing(reply.text);
    finishReply(state.replyText, {state.patientName, reply.match.keyword, state.timeWord}, state.tables, now, random);
    require(state.replyText.length() <= state.replyText.capacity(), "a reply fits its capacity");
  }
  return 0;
}
