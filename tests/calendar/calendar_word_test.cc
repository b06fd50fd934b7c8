/*
 * Checks the phrase that calendarWord writes for a date, weekday and hour. Part of the choice
 * rests on random draws, so the tests hand a scripted list of numbers to a ScriptedRandom and
 * compare the result with the exact text. The script must follow the order in which calendarWord
 * draws: the weekday lead-in, the weekday alone, on some days the weekend, and last the holiday.
 * Cases run through wordFor also fail when a script holds more draws than were taken, so a change
 * in the number or order of draws shows up across the tests.
 */
#include "calendar/calendar_word.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/clock.h"
#include "common/short_text.h"
#include "support/scripted_random.h"

namespace zorva {
namespace {

constexpr int kSunday = 0, kMonday = 1, kTuesday = 2, kWednesday = 3, kThursday = 4, kFriday = 5, kSaturday = 6;

// No lead-in, no weekday alone, the holiday test made / skipped.
constexpr std::initializer_list<int> kPlainWithHolidays = {1, 1, 2};
// Only the last draw differs from the script above: 0 keeps the time-of-day word even on a
// holiday, while 2 lets the holiday replace it.
constexpr std::initializer_list<int> kPlainWithoutHolidays = {1, 1, 0};

// The weekday is stored as given and not checked against the date, so a test can pair March 9 with
// a Monday. The default time of 10:00 falls in DAYTIME, which the holiday tests use as the sign of
// an ordinary day.
DateTime at(int month, int day, int weekday, int hour = 10, int minute = 0) {
  DateTime now;
  now.year = 2024;
  now.month = month;
  now.day = day;
  now.weekday = weekday;
  now.hour = hour;
  now.minute = minute;
  return now;
}

// The word starts with old text, so a result that was appended instead of replaced would fail the
// comparison. The script has to match the draws of the tested path: three as a rule, four when the
// weekend draw takes part.
ShortText wordFor(const DateTime& now, std::initializer_list<int> draws) {
  ScriptedRandom random;
  random.willDraw(draws);
  ShortText word("left over");
  calendarWord(word, now, random);
  EXPECT_TRUE(random.scriptUsedUp());
  return word;
}

TEST(CalendarWordTest, TimeOfDayByHour) {
  struct Case {
    int hour;
    int minute;
    std::string_view word;
  };
  const Case cases[] = {
      {0, 0, "MIDNIGHT"},   {2, 59, "MIDNIGHT"},       {3, 30, "EARLY MORNING"}, {4, 0, "SUNRISE"},
      {6, 59, "SUNRISE"},   {7, 0, "MORNING"},         {9, 59, "MORNING"},       {10, 0, "DAYTIME"},
      {11, 59, "DAYTIME"},  {12, 0, "NOON"},           {13, 59, "NOON"},         {14, 0, "AFTERNOON"},
      {17, 59, "AFTERNOON"}, {18, 0, "EVENING"},       {21, 59, "EVENING"},      {22, 0, "NIGHT"},
      {23, 59, "NIGHT"},
  };
  // March 5 matches no holiday, so the hour alone decides the word although the script would let a
  // holiday through.
  for (const Case& c : cases) {
    EXPECT_EQ(wordFor(at(3, 5, kTuesday, c.hour, c.minute), kPlainWithHolidays), c.word) << c.hour << ":" << c.minute;
  }
}

TEST(CalendarWordTest, DrawsInTheirOrder) {
  ScriptedRandom random;
  random.willDraw({1, 1, 2});
  ShortText word;
  calendarWord(word, at(3, 5, kTuesday), random);
  EXPECT_EQ(random.draws(), (std::vector<std::string>{"random(3)", "random(6)", "random(5)"}));

  // The weekend draw comes only after the weekday alone on a Friday or Saturday.
  random.forgetDraws();
  // No lead-in (1), the weekday alone (0), then 2 of 3 in the weekend draw and 2 of 5 in the
  // holiday draw.
  random.willDraw({1, 0, 2, 2});
  calendarWord(word, at(3, 9, kSaturday), random);
  EXPECT_EQ(random.draws(), (std::vector<std::string>{"random(3)", "random(6)", "random(3)", "random(5)"}));
}

TEST(CalendarWordTest, WeekdayLeadInAloneAndWeekend) {
  struct Case {
    int weekday;
    int hour;
    std::initializer_list<int> draws;
    std::string_view word;
  };
  // The date stays March 9, an ordinary day, so only the weekday, the hour and the draws matter. A
  // first draw of 0 puts the weekday in front, and a second draw of 0 gives the weekday alone. On
  // Friday and Saturday that second 0 adds a weekend draw, where only 1 gives WEEKEND; this is why
  // those scripts hold four numbers.
  const Case cases[] = {
      {kMonday, 8, {0, 1, 0}, "MONDAY MORNING"},
      {kWednesday, 3, {0, 1, 0}, "WEDNESDAY EARLY MORNING"},
      {kMonday, 8, {0, 0, 0}, "MONDAY"},  // the weekday alone replaces the lead-in
      {kSunday, 8, {1, 0, 0}, "SUNDAY"},
      {kThursday, 8, {1, 0, 0}, "THURSDAY"},
      {kSaturday, 8, {1, 0, 1, 0}, "WEEKEND"},
      {kSaturday, 8, {1, 0, 0, 0}, "SATURDAY"},
      {kSaturday, 8, {1, 0, 2, 0}, "SATURDAY"},
      {kFriday, 20, {1, 0, 1, 0}, "WEEKEND"},
      {kFriday, 20, {0, 0, 2, 0}, "FRIDAY"},
      {kFriday, 20, {0, 1, 0}, "FRIDAY EVENING"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wordFor(at(3, 9, c.weekday, c.hour), c.draws), c.word) << c.weekday << " " << c.word;
  }
}

TEST(CalendarWordTest, HolidayThreeTimesInFive) {
  const DateTime christmas = at(12, 25, kWednesday, 9);
  const std::string_view expected[] = {"MORNING", "MORNING", "CHRISTMAS", "CHRISTMAS", "CHRISTMAS"};
  // Draws 0 and 1 keep the time of day, 2 to 4 give the holiday, hence three in five.
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(wordFor(christmas, {1, 1, draw}), expected[draw]) << draw;
  // A holiday replaces the weekday words too.
  EXPECT_EQ(wordFor(christmas, {0, 1, 4}), "CHRISTMAS");
  // The fourth number is the holiday draw here, because the weekday alone on a Saturday has used
  // the third for the weekend.
  EXPECT_EQ(wordFor(at(12, 25, kSaturday), {0, 0, 1, 3}), "CHRISTMAS");
}

TEST(CalendarWordTest, SundayJuneTwentyFirstIsTheSolstice) {
  // June 21 on a Sunday is also the third Sunday of June, so two holidays claim the day and the
  // solstice must win. With June 20 on a Sunday the third Sunday falls a day earlier and Father's
  // Day stands by itself.
  EXPECT_EQ(wordFor(at(6, 21, kSunday), kPlainWithHolidays), "SUMMER SOLSTICE");
  EXPECT_EQ(wordFor(at(6, 20, kSunday), kPlainWithHolidays), "FATHER'S DAY");
  EXPECT_EQ(wordFor(at(6, 21, kSunday), kPlainWithoutHolidays), "DAYTIME");
}

// Walks a whole year from the weekday of January 1 and gives each day's word.
std::map<std::pair<int, int>, std::string> holidaysOfYear(int januaryFirstWeekday, bool leapYear) {
  const int monthDays[] = {31, leapYear ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::map<std::pair<int, int>, std::string> holidays;
  int weekday = januaryFirstWeekday;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= monthDays[month - 1]; ++day) {
      ShortText word = wordFor(at(month, day, weekday), kPlainWithHolidays);
      // At 10:00 an ordinary day gives DAYTIME, so any other word must be a holiday.
      if (word != "DAYTIME") holidays[{month, day}] = word.str();
      weekday = (weekday + 1) % 7;
    }
  }
  return holidays;
}

TEST(CalendarWordTest, EveryHolidayOfAYear) {
  // 2024 began on a Monday.
  const std::map<std::pair<int, int>, std::string> expected{
      {{1, 1}, "NEW YEAR"},           {{1, 6}, "EPIPHANY"},           {{1, 15}, "MARTIN LUTHER KING'S DAY"},
      {{1, 26}, "AUSTRALIA DAY"},     {{2, 2}, "GROUNDHOG DAY"},      {{2, 14}, "VALENTINE'S DAY"},
      {{2, 19}, "PRESIDENT'S DAY"},   {{2, 22}, "WASHINGTON'S DAY"},  {{3, 17}, "ST. PATRICKS DAY"},
      {{3, 21}, "VERNAL EQUINOX"},    {{4, 1}, "APRIL FOOL'S DAY"},   {{4, 22}, "EARTH DAY"},
      {{5, 1}, "MAY DAY"},            {{5, 5}, "CHINCO DE MAYO"},     {{5, 12}, "MOTHER'S DAY"},
      {{6, 16}, "FATHER'S DAY"},      {{6, 21}, "SUMMER SOLSTICE"},   {{7, 4}, "INDEPENDENCE DAY"},
      {{9, 2}, "LABOR DAY"},          {{9, 23}, "AUTUMNAL EQUINOX"},  {{10, 12}, "COLUMBUS DAY"},
      {{10, 31}, "HALLOWEEN"},        {{11, 5}, "ELECTION DAY"},      {{11, 28}, "THANKSGIVING"},
      {{12, 21}, "WINTER SOLSTICE"},  {{12, 24}, "CHRISTMAS EVE"},    {{12, 25}, "CHRISTMAS"},
      {{12, 26}, "BOXING DAY"},       {{12, 31}, "NEW YEAR'S EVE"},
  };
  // Comparing whole maps also catches a holiday that turns up on a day not listed.
  EXPECT_EQ(holidaysOfYear(kMonday, true), expected);
}

TEST(CalendarWordTest, ElectionDayAndThanksgivingFallOnceInNovember) {
  struct Case {
    int novemberFirstWeekday;
    int electionDay;
    int thanksgiving;
  };
  // Each weekday for November 1 appears once. Election Day is the Tuesday after the first Monday,
  // so it ranges from 2 to 8: when November 1 is itself a Tuesday, it moves to the 8th.
  // Thanksgiving is the fourth Thursday, from 22 to 28.
  const Case cases[] = {
      {kSunday, 3, 26},    {kMonday, 2, 25},   {kTuesday, 8, 24}, {kWednesday, 7, 23},
      {kThursday, 6, 22},  {kFriday, 5, 28},   {kSaturday, 4, 27},
  };
  for (const Case& c : cases) {
    std::vector<int> elections, thanksgivings;
    for (int day = 1; day <= 30; ++day) {
      // With November 1 on a Monday, day 2 gives (1 + 2 - 1) % 7 = 2, a Tuesday.
      ShortText word = wordFor(at(11, day, (c.novemberFirstWeekday + day - 1) % 7), kPlainWithHolidays);
      if (word == "ELECTION DAY") elections.push_back(day);
      if (word == "THANKSGIVING") thanksgivings.push_back(day);
    }
    EXPECT_EQ(elections, std::vector<int>{c.electionDay}) << "November 1 on weekday " << c.novemberFirstWeekday;
    EXPECT_EQ(thanksgivings, std::vector<int>{c.thanksgiving}) << "November 1 on weekday " << c.novemberFirstWeekday;
  }
}

TEST(CalendarWordTest, LongestWordsFitTwentyFourCharacters) {
  ShortText word(24);
  ScriptedRandom random;
  // The first three draws serve the holiday, which has exactly 24 characters; the last three serve
  // the weekday phrase with 23. A longer phrase would be cut without notice at this capacity.
  random.willDraw({1, 1, 2, 0, 1, 0});
  calendarWord(word, at(1, 15, kMonday), random);
  EXPECT_EQ(word, "MARTIN LUTHER KING'S DAY");
  calendarWord(word, at(3, 6, kWednesday, 3), random);
  EXPECT_EQ(word, "WEDNESDAY EARLY MORNING");
}

TEST(CalendarWordTest, SafeOnAnyReading) {
  // Hours and weekdays out of range wrap around: 24 reads as 0, -1 as 23, weekday 9 as Tuesday and
  // weekday -1 as Saturday.
  EXPECT_EQ(wordFor(at(3, 5, kTuesday, 24), kPlainWithHolidays), "MIDNIGHT");
  EXPECT_EQ(wordFor(at(3, 5, kTuesday, -1), kPlainWithHolidays), "NIGHT");
  EXPECT_EQ(wordFor(at(3, 5, 9, 8), {0, 1, 2}), "TUESDAY MORNING");
  // Weekday -1 counts as Saturday, so the weekend draw takes part. The holiday draw of 4 would
  // accept a holiday, but month 13 and day 0 match none.
  EXPECT_EQ(wordFor(at(13, 0, -1, 8), {1, 0, 1, 4}), "WEEKEND");
  EXPECT_EQ(wordFor(at(0, 99, kMonday, 8), kPlainWithHolidays), "MORNING");

  // A word longer than its target is cut to the capacity, here CHRISTMAS EVE to three characters.
  ShortText narrow(3);
  ScriptedRandom random;
  random.willDraw({0, 1, 2});
  calendarWord(narrow, at(12, 24, kTuesday), random);
  EXPECT_EQ(narrow, "CHR");
}

}  // namespace
}  // namespace zorva
