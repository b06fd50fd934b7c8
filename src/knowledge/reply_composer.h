#pragma once

#include <cstdint>

#include "common/short_text.h"
#include "knowledge/key_search.h"

namespace zorva {

class Random;
struct CareKey;
struct KnowledgeBase;
struct SwapTables;
struct TopicMemory;
struct TurnLines;

// What answered a reply: the author's tool explains replies with it.
struct ReplySource {
  // Tender: a key of a tender group; Care: a care group; FollowUp: a
  // follow-up key after a care reply; FollowUpGroup: the first follow-up
  // group, for a line with no key.
  enum class Kind { Key, Fallback, Memory, Previous, Tender, Care, FollowUp, FollowUpGroup };
  // The reply answers the line with a key of its own (an ordinary or a tender one).
  bool fromLineKey() const { return kind == Kind::Key || kind == Kind::Tender; }
  Kind kind = Kind::Fallback;
  ShortText keyText{40};  // the answering key with its spaces
  int group = 0;
  int replyNumber = 0;    // counted from 1 within the group
  bool echoesLine = false;  // its * or _ took words of the answered line, not the fallback echo
  bool echoes = false;      // its template holds * or _ (the line's words or the fallback echo)
  bool namesKey = false;    // its template puts the key itself in (the \ marker)
};

// A composed reply and what it came from.
struct ComposedReply {
  ShortText text{255};
  std::int16_t replyCount = 0;  // the replies of the answering key's group
  char memoryMode = 0;          // the answering key's memorable mark, 1 or 0
  KeyMatch match;               // the last key search's
  ReplySource source;
};

// Composes the reply for line: finds the answering key, now and then
// answers lines.previousLine instead (about two times in five when no key matched,
// one time in a hundred otherwise, never when the key is of a tender group), picks one of the key's replies with
// random(replyCount) and, when the template holds "*" (or "_" for the first
// word only), puts there the echo: the words of the answered line after the
// key up to the end of their clause or the first conjunction, pronoun-swapped,
// or the group's fallback echo when there are none. Only the first marker is
// resolved. The echo is cut from a private copy of lines.fullLine (of the
// answered line when it is the previous line, or when it answers memory);
// fullLine itself is never changed. A key right after a punctuation mark
// echoes the words after it; a key that does not stand in that copy as it
// stood in the line searched (a ':' or '"' beside it, the fallback key) gives
// no echo, so the fallback echo serves.
//
// Random draws in order: the key search's topic draw, one or two
// reals for the previous-line chance (also on the first turn; none for a
// tender key), the second
// key search's topic draw when the previous line is answered, the reply
// choice (also for a single reply), then the swap's own draws.
ComposedReply composeReply(const ShortText& line, bool answersMemory, const TurnLines& lines,
                           const KnowledgeBase& kb, TopicMemory& topics, SwapTables& tables, Random& random);
// The same into reply, every field of it set; its texts keep their buffers,
// so that a reply kept from turn to turn is composed without allocating.
void composeReply(ComposedReply& reply, const ShortText& line, bool answersMemory, const TurnLines& lines,
                  const KnowledgeBase& kb, TopicMemory& topics, SwapTables& tables, Random& random);

// Composes the reply from the care or follow-up key found by findCareKey,
// with none of composeReply's chances: the line itself is answered, its echo
// cut from lines.fullLine. The match names the key; when the key is not in
// the line its keyword is " " and the group's fallback echo is the echo. The
// one draw is the reply choice, then the swap's own draws for an echo.
ComposedReply composeCareReply(const CareKey& care, const TurnLines& lines, const KnowledgeBase& kb,
                               SwapTables& tables, Random& random);
// The same into reply, as composeReply's.
void composeCareReply(ComposedReply& reply, const CareKey& care, const TurnLines& lines, const KnowledgeBase& kb,
                      SwapTables& tables, Random& random);

}  // namespace zorva
