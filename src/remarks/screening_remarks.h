#pragma once

#include "common/short_text.h"

namespace zorva {

class Random;

// Zorva's answers to the lines the screens turn down, her remark on a long
// conversation and her warning about bad manners. Each makes one draw
// random(N) over its family and gives the remark, with patientName where the
// phrase has a place for it; when and with which pause they are said is the
// turn loop's business.

// Blank line. Entry 6 has no phrase: it is empty, and only starts a new line.
ShortText blankRemark(const ShortText& patientName, Random& random);
ShortText repeatRemark(const ShortText& patientName, Random& random);
ShortText tooShortRemark(const ShortText& patientName, Random& random);
ShortText tooLongRemark(const ShortText& patientName, Random& random);
ShortText badEnglishRemark(const ShortText& patientName, Random& random);
ShortText mannersWarning(const ShortText& patientName, Random& random);
// Takes the place of a reply; it is finished and said like any reply.
ShortText longTalkRemark(const ShortText& patientName, Random& random);

}  // namespace zorva
