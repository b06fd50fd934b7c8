#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/short_text.h"
#include "records/log_file.h"

namespace zorva {

struct PronounEntry {
  ShortText source{12};
  ShortText target{12};
};

inline constexpr int kTopicSlots = 10;
inline constexpr int kPronounEntries = 29;  // the 28 of the swap and YOUR SELF
inline constexpr int kGrammarRows = 211;  // with WHOS beside its sisters
inline constexpr int kRawLineSize = 256;

// The patient's line as typed, followed by zero bytes.
using RawLine = std::array<unsigned char, kRawLineSize>;

// What answered the latest composeReply: the author's tool explains replies with it.
struct ReplySource {
  // Care: a care group; FollowUp: a follow-up key after a care reply;
  // FollowUpGroup: the first follow-up group, for a line with no key.
  enum class Kind { Key, Fallback, Memory, Previous, Care, FollowUp, FollowUpGroup };
  Kind kind = Kind::Fallback;
  ShortText keyText{40};  // the answering key with its spaces
  int group = 0;
  int replyNumber = 0;    // counted from 1 within the group
};

// The one record of session and turn variables, created once and passed down
// as SessionState&. Fields marked "per conversation" are reset by the patient
// set-up; the others keep their values from one patient to the next.
struct SessionState {
  // Start-up.
  ShortText versionMajor{1};
  ShortText versionMinor{2};
  bool soundEnabled = true;
  ShortText dataFilePath{255};
  ShortText authorName{255};
  std::string currentDirectory;  // read once at start-up

  // Conversation counters (per conversation).
  std::uint16_t turnCount = 0;
  std::int16_t quoteCount = -2;
  std::int16_t mannersScore = 0;
  double mannersRatio = 0;

  // Lines of the turn.
  RawLine rawLine{};
  ShortText patientLine{255};
  ShortText previousLine{255};
  ShortText fullLine{255};

  // Replies.
  ShortText replyText{255};
  ShortText lastReply{255};
  ShortText previousReply{255};
  std::int16_t replyCount = 0;
  char memoryMode = 0;  // 0 or 1 from the answering key; 'R' asks for memoryLine
  bool memoryHeld = false;
  ShortText memoryLine{255};
  bool noKeyMatched = false;
  // The last reply came from a care group: the next line is answered by the
  // follow-up groups when no ordinary key answers it (per conversation).
  bool careFollowUp = false;
  ShortText matchedKeyword{255};
  ShortText matchedFallbackEcho{25};
  ShortText timeWord{255};
  ReplySource replySource;
  // The kind of the next line Zorva speaks ("greeting", "screen blank", ...),
  // or "patient" while the patient types, set by the conversation code for
  // the author's tool; say leaves it alone.
  std::string speechSource;

  // The patient (set by the patient set-up).
  ShortText patientName{255};       // capitals
  ShortText patientNameShown{255};  // capital initial, small letters
  ShortText sessionTimeWord{255};
  ShortText namePrompt{255};
  int windowTop = 4;

  // Topic memory (per conversation): group numbers, -1 for a free slot.
  std::array<std::int16_t, kTopicSlots> topicSlots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool topicAvailable = false;

  // Pronoun table, refilled every non-blank turn.
  std::array<PronounEntry, kPronounEntries> pronounTable{};
  int contractionStyle = 1;
  bool pronounTableBuilt = false;

  // Grammar table: the target each row holds, drawn once per run.
  std::array<std::string_view, kGrammarRows> grammarTargets{};
  bool grammarTableBuilt = false;

  // The open conversation log.
  LogFile logFile;
  int logNumber = 0;
  ShortText logName{255};
};

}  // namespace zorva
