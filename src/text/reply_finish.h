#pragma once

#include "common/short_text.h"

namespace zorva {

class Random;
struct DateTime;
struct SwapTables;

// What a reply's markers are filled with.
struct ReplyMarkers {
  const ShortText& patientName;  // for |
  ShortText& keyword;            // for \, the matched key: swapped and trimmed in place
  ShortText& timeWord;           // for ^, made fresh for each one
};

// Runs of spaces made one space; the space at the end and every space
// directly before ? ! . or , removed (a semicolon keeps its space). Never
// longer than text.
ShortText tidySpacing(const ShortText& text);
// The same in place: the text keeps its capacity.
void tidySpacingInPlace(ShortText& text);

// Finishes reply just before Zorva speaks it: each | becomes
// markers.patientName; each ^ becomes a fresh calendar word for now, made in
// markers.timeWord; each \ becomes markers.keyword, which is first
// pronoun-swapped and stripped of its first and last characters (left alone,
// with the backslashes, when it is a single space), and after TO read from
// its plain verb on (plainVerbPhrase, verb_forms.h); every NOT NOT is cut to
// nothing; and an I that ends the reply after TO, BY, IN, WITH or LIKE, or
// after BE with a closing mark, becomes ME. The reply is cut at its capacity.
void finishReply(ShortText& reply, const ReplyMarkers& markers, SwapTables& tables, const DateTime& now,
                 Random& random);

}  // namespace zorva
