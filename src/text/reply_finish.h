#pragma once

#include "common/short_text.h"

namespace zorva {

class Random;
struct DateTime;
struct SessionState;

// Runs of spaces made one space; the space at the end and every space
// directly before ? ! . or , removed (a semicolon keeps its space). Never
// longer than text.
ShortText tidySpacing(const ShortText& text);

// Finishes state.replyText just before Zorva speaks it: each | becomes
// state.patientName; each ^ becomes a fresh calendar word for now, made in
// state.timeWord; each \ becomes state.matchedKeyword, which is first
// pronoun-swapped and stripped of its first and last characters (left alone,
// with the backslashes, when it is a single space); every NOT NOT is cut to
// nothing; and an I that ends the reply after TO, BY, IN, WITH or LIKE, or
// after BE with a closing mark, becomes ME. The reply is cut at its capacity.
void finishReply(SessionState& state, const DateTime& now, Random& random);

}  // namespace zorva
