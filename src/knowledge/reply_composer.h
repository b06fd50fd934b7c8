#pragma once

#include <cstdint>

#include "common/short_text.h"

namespace zorva {

class Random;
struct CareKey;
struct KnowledgeBase;
struct SessionState;

// Composes state.replyText for line: finds the answering key, now and then
// answers state.previousLine instead (about two times in five when no key matched,
// one time in a hundred otherwise), picks one of the key's replies with
// random(replyCount) and, when the template holds "*" (or "_" for the first
// word only), puts there the echo: the words of the answered line after the
// key up to the end of their clause or the first conjunction, pronoun-swapped,
// or the group's fallback echo when there are none. Only the first marker is
// resolved. The echo is cut from a private copy of state.fullLine (of the
// answered line when it is the previous line, or when memoryMode is 'R');
// fullLine itself is never changed. A key that does not stand in that copy
// as it stood in the line searched (a clause mark right before it, a ':' or
// '"' beside it, the fallback key) gives no echo, so the fallback echo serves.
//
// On return replyCount is the number of replies of the answering key's group
// and memoryMode its memorable mark (1 or 0). state.replySource tells what
// answered. Random draws in order: the key search's topic draw, one or two
// reals for the previous-line chance (also on the first turn), the second
// key search's topic draw when the previous line is answered, the reply
// choice (also for a single reply), then the swap's own draws.
void composeReply(ShortText line, std::int16_t& replyCount, char& memoryMode, const KnowledgeBase& kb,
                  SessionState& state, Random& random);

// Composes state.replyText from the care or follow-up key found by
// findCareKey, with none of composeReply's chances: the line itself is
// answered, from fullLine. Sets matchedKeyword (" " when the key is not in
// the line), noKeyMatched (false), replyCount and state.replySource; the one
// draw is the reply choice, then the swap's own draws for an echo.
void composeCareReply(const CareKey& care, std::int16_t& replyCount, const KnowledgeBase& kb, SessionState& state,
                      Random& random);

}  // namespace zorva
