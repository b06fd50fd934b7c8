/*
 * Draws the name prompt and the greeting through chooseRemark; only the greeting passes on a
 * calendar word.
 */
#include "remarks/opening_remarks.h"

#include "remarks/remark_phrases.h"

namespace zorva {

ShortText namePrompt(const ShortText& patientName, Random& random) {
  return chooseRemark(namePromptPhrases(), random, patientName);
}

ShortText greetingRemark(const ShortText& word, const ShortText& patientName, Random& random) {
  return chooseRemark(greetingPhrases(), random, patientName, word);
}

}  // namespace zorva
