// Any bytes as a data file: the parse must hold together, and a knowledge
// base it accepts must answer lines with whatever its replies hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/clock.h"
#include "common/random.h"
#include "common/stepping_clock.h"
#include "fuzz_support.h"
#include "knowledge/data_file_parser.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/reply_composer.h"
#include "session/session_state.h"
#include "text/reply_finish.h"

namespace zorva {
namespace {

// The first keys of a file are answered each with its own text, so that the
// replies of many groups are composed.
constexpr std::size_t kKeysAnswered = 16;

// Checks each remark as the parser makes it. lastLine_ starts at 0 and the comparison is strict,
// so line numbers start at 1 or above and no line may bring two remarks.
class CheckingListener final : public DataFileListener {
 public:
  void invalidRecord(int lineNumber, const ShortText& text) override { check(lineNumber, text); }
  void replyBeforeFirstKey(int lineNumber, const ShortText& text) override { check(lineNumber, text); }
  void groupTextBeforeFirstKey(int lineNumber, char, const ShortText& text) override { check(lineNumber, text); }

 private:
  void check(int lineNumber, const ShortText& text) {
    require(lineNumber > lastLine_, "remarks come in line order");
    lastLine_ = lineNumber;
    require(text.length() <= ShortText::kMaxCapacity, "a record text fits 255 characters");
  }
  int lastLine_ = 0;
};

// Checks what the parser promises its readers, before any reply is composed from the base.
void checkStructure(const KnowledgeBase& kb, const DataFileSummary& summary) {
  require(summary.groups == kb.groupCount(), "the summary counts the groups of the key list");
  // Strictly more entries than groups, which leaves room to index by group numbers that count from
  // 1: three groups need at least four entries.
  require(static_cast<int>(kb.fallbackEcho.size()) > kb.groupCount(), "every group has a fallback echo entry");
  require(static_cast<int>(kb.topicName.size()) > kb.groupCount(), "every group has a topic name entry");
  int group = 1;
  for (const KeyNode& key : kb.keyList) {
    // Keys of one group stand together and no number is skipped: 1, 1, 2, 3 passes, while 1, 3 and
    // 2, 1 both fail.
    require(key.groupNumber == group || key.groupNumber == group + 1, "group numbers rise one at a time");
    group = key.groupNumber;
    require(key.text.length() <= key.text.capacity(), "a key fits its capacity");
    // A key without replies has no range to check. With replies, a first reply of 4 and a count of
    // 3 need a list of at least 7.
    if (key.replyCount > 0) {
      require(key.firstReply >= 0, "a closed group names its first reply");
      require(key.firstReply + key.replyCount <= static_cast<int>(kb.replyList.size()),
              "a group's replies lie inside the reply list");
    }
  }
}

// Answers one line as a turn does from the composing on, with the line set directly as fullLine
// instead of being built from typed text. previousLine is set last, so that the composing still
// sees the line before this one.
void answer(const ShortText& line, const KnowledgeBase& kb, SessionState& state, Random& random, const DateTime& now) {
  state.lines.fullLine = line;
  ComposedReply reply = composeReply(line, false, state.lines, kb, state.topics, state.tables, random);
  state.replyText = tidySpacing(reply.text);
  finishReply(state.replyText, {state.patientName, reply.match.keyword, state.timeWord}, state.tables, now, random);
  require(state.replyText.length() <= state.replyText.capacity(), "a reply fits its capacity");
  state.lines.previousLine = line;
}

}  // namespace
}  // namespace zorva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zorva;
  // The length is passed along, so zero bytes inside the input reach the parser like any others.
  const std::string_view file(reinterpret_cast<const char*>(bytes), size);
  KnowledgeBase kb;
  CheckingListener listener;
  const DataFileSummary summary = parseDataFile(file, kb, listener);
  checkStructure(kb, summary);
  // A base with an answer fault has had its structure checked and goes no further; only one
  // without may be given lines.
  if (answerFaultOf(kb) != AnswerFault::None) return 0;

  SteppingClock clock(DateTime{2000, 6, 5, 1, 9, 0, 0, 0});
  // Seeded from the input's size on a clock with a fixed start, so the same bytes bring the same
  // draws and a failure can be repeated.
  ClockSeededRandom random(clock, size);
  SessionState state;
  state.patientName = "DAN";
  const DateTime now = clock.now();
  answer(" I AM SAD BECAUSE OF MY MOTHER, AND I CAN'T SLEEP ", kb, state, random, now);
  // A base of 3 keys gets 3 lines and one of 40 gets 16. All share one state, so topics and the
  // previous line carry over between them.
  for (std::size_t i = 0; i < std::min(kKeysAnswered, kb.keyList.size()); ++i)
    answer(kb.keyList[i].text + "WHEN I WAS YOUNG, I SAID ", kb, state, random, now);
  return 0;
}
