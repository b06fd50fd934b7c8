#pragma once

#include "common/short_text.h"
#include "remarks/closing_remarks.h"  // the closing families: one include gives both

namespace zorva {

class Random;

// The name prompt and the greeting. Each makes one draw random(N) over its
// family; [name] is patientName.

// The prompt begins with "~ ", so say shows it without the "~" and does not
// log it.
ShortText namePrompt(const ShortText& patientName, Random& random);

// word is the calendar word the greeting may use.
ShortText greetingRemark(const ShortText& word, const ShortText& patientName, Random& random);

}  // namespace zorva
