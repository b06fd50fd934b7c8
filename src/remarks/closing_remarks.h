#pragma once

#include "common/short_text.h"

namespace zorva {

class Random;
struct DateTime;

// The quit question, the goodbye and the farewell for bad manners. Each
// makes one draw random(N) over its family and gives the remark with
// patientName and a calendar word in their places.

ShortText quitQuestion(const ShortText& patientName, Random& random);

// word is the calendar word the goodbye may use.
ShortText goodbyeRemark(const ShortText& word, const ShortText& patientName, Random& random);

// Makes a fresh calendar word for now (its draws come first), then draws the
// farewell.
ShortText mannersFarewell(const ShortText& patientName, const DateTime& now, Random& random);

}  // namespace zorva
