#pragma once

namespace zorva {

class Random;
class ShortText;
struct DateTime;

// Overwrites word with a word for the moment now, in capitals and at most 24
// characters (cut to word's capacity): the time of day ("AFTERNOON"), one
// time in three led by the weekday ("MONDAY AFTERNOON"), one time in six the
// weekday alone ("MONDAY"; on a Friday or a Saturday one time in three of
// those "WEEKEND"), and, three times in five, the holiday of the day when
// there is one ("CHRISTMAS"). The year is not used.
//
// Draws, in this order: random(3) for the lead-in, random(6) for the weekday
// alone, random(3) for the weekend only when the weekday alone was chosen on
// a Friday or Saturday, and random(5) for the holiday test (0 and 1 skip it).
// An hour or weekday out of range is taken round its cycle; a date that is
// no calendar date matches no holiday.
void calendarWord(ShortText& word, const DateTime& now, Random& random);

}  // namespace zorva
