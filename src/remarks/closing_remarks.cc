/*
 * Draws each closing remark from its own phrase family through chooseRemark.
 */
#include "remarks/closing_remarks.h"

#include "calendar/calendar_word.h"
#include "remarks/remark_phrases.h"

namespace zorva {

ShortText quitQuestion(const ShortText& patientName, Random& random) {
  return chooseRemark(quitQuestionPhrases(), random, patientName);
}

ShortText goodbyeRemark(const ShortText& word, const ShortText& patientName, Random& random) {
  return chooseRemark(goodbyePhrases(), random, patientName, word);
}

ShortText mannersFarewell(const ShortText& patientName, const DateTime& now, Random& random) {
  ShortText word;
  // Comes before chooseRemark, which needs the finished word; both draw from the same random, so
  // their order decides which remark comes out.
  calendarWord(word, now, random);
  return chooseRemark(mannersFarewellPhrases(), random, patientName, word);
}

}  // namespace zorva
