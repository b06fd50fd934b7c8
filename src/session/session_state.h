#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/short_text.h"
#include "knowledge/reply_composer.h"
#include "knowledge/topic_memory.h"
#include "records/log_file.h"
#include "speech/say.h"
#include "speech/status_header.h"
#include "text/pronoun_swap.h"
#include "text/turn_lines.h"

namespace zorva {

// Lines exchanged in a turn: the patient's and Zorva's answer.
inline constexpr std::int16_t kLinesPerTurn = 2;

// What one conversation counts and carries from turn to turn; the patient
// set-up starts each conversation with a fresh one (conversation = {}).
struct Conversation {
  std::uint16_t turnCount = 0;               // turns begun, screened ones too
  std::int16_t quoteCount = -kLinesPerTurn;  // lines exchanged before this turn (-2 before the first)
  std::int16_t mannersScore = 0;
  double mannersRatio = 0;
  // The last reply came from a care group: the next line is answered by the
  // follow-up groups when no ordinary key answers it.
  bool careFollowUp = false;
};

// The one record of session and turn variables, created once and passed down
// as SessionState&. It is composed of the parts each subsystem owns and the
// session's own fields. Fields marked "per conversation" are reset by the
// patient set-up; the others keep their values from one patient to the next.
struct SessionState {
  // Start-up.
  ShortText versionMajor{1};
  ShortText versionMinor{2};
  bool soundEnabled = true;
  ShortText dataFilePath{255};
  ShortText authorName{255};
  std::string currentDirectory;  // read once at start-up
  // The folder HISTORY lies below, decided at start-up: the user's data
  // folder for a program that uses its installed data, else (and while
  // empty) currentDirectory.
  std::string historyHome;

  Conversation conversation;  // per conversation

  // Lines of the turn.
  TurnLines lines;

  // Replies.
  ShortText replyText{255};
  ShortText lastReply{255};
  ShortText previousReply{255};
  std::int16_t replyCount = 0;
  char memoryMode = 0;  // 0 or 1 from the answering key; 'R' asks for memoryLine
  bool memoryHeld = false;
  ShortText memoryLine{255};
  bool noKeyMatched = false;
  ShortText matchedKeyword{255};
  ShortText timeWord{255};
  ReplySource replySource;
  // The reply being composed; its texts trade buffers with the fields above
  // as the turn takes them, so that a turn composes without allocating.
  ComposedReply composing;
  // The source of the log line being written: say sets it from its voice,
  // the turn loop to Patient before the patient's line; the author's tool
  // reads it as the line is logged.
  SpeechSource logging = SpeechSource::Other;

  // The patient (set by the patient set-up).
  ShortText patientName{255};       // capitals
  ShortText patientNameShown{255};  // capital initial, small letters
  ShortText sessionTimeWord{255};
  ShortText namePrompt{255};
  int windowTop = 4;

  TopicMemory topics;  // per conversation
  SwapTables tables;
  ConversationLog log;

  Voice voice(SpeechSource source = SpeechSource::Other) { return {log, soundEnabled, source, &logging}; }
  HeaderFields headerFields() const {
    return {versionMajor.view(),     versionMinor.view(), authorName.view(), conversation.quoteCount,
            patientNameShown.view(), currentDirectory,    windowTop};
  }
};

}  // namespace zorva
