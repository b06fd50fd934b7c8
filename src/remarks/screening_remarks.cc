/*
 * Gives the remarks on a patient's line, each function tied to one phrase family. Nothing here
 * examines the line: the caller decides which remark fits, and chooseRemark makes the draw and
 * puts the name in.
 */
#include "remarks/screening_remarks.h"

#include "remarks/remark_phrases.h"

namespace zorva {

// An empty result is a regular outcome here, since one entry of this family has no phrase.
ShortText blankRemark(const ShortText& patientName, Random& random) {
  return chooseRemark(blankRemarkPhrases(), random, patientName);
}

ShortText repeatRemark(const ShortText& patientName, Random& random) {
  return chooseRemark(repeatRemarkPhrases(), random, patientName);
}

ShortText tooShortRemark(const ShortText& patientName, Random& random) {
  return chooseRemark(tooShortRemarkPhrases(), random, patientName);
}

ShortText tooLongRemark(const ShortText& patientName, Random& random) {
  return chooseRemark(tooLongRemarkPhrases(), random, patientName);
}

ShortText badEnglishRemark(const ShortText& patientName, Random& random) {
  return chooseRemark(badEnglishRemarkPhrases(), random, patientName);
}

ShortText mannersWarning(const ShortText& patientName, Random& random) {
  return chooseRemark(mannersWarningPhrases(), random, patientName);
}

ShortText longTalkRemark(const ShortText& patientName, Random& random) {
  return chooseRemark(longTalkRemarkPhrases(), random, patientName);
}

}  // namespace zorva
