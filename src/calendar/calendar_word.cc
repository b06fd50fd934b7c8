#include "calendar/calendar_word.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "common/clock.h"
#include "common/packed_texts.h"
#include "common/random.h"
#include "common/short_text.h"

namespace zorva {

namespace {

struct TimeOfDay {
  int firstHour;
  int lastHour;
  std::string_view word;
};

// Both hours are inclusive, and together the rows must cover 0 to 23 without a gap, or timeOfDay
// falls through to its last line.
constexpr std::array<TimeOfDay, 9> kTimesOfDay{{
    {0, 2, "MIDNIGHT"},
    {3, 3, "EARLY MORNING"},
    {4, 6, "SUNRISE"},
    {7, 9, "MORNING"},
    {10, 11, "DAYTIME"},
    {12, 13, "NOON"},
    {14, 17, "AFTERNOON"},
    {18, 21, "EVENING"},
    {22, 23, "NIGHT"},
}};

constexpr std::array<std::string_view, 7> kWeekdays{
    "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY",
};

// In the order of DateTime::weekday, from Sunday as 0; Any matches every day.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Any };

// A day range combined with a weekday expresses a floating date. Seven days in a row hold each
// weekday once, so Thursday within November 22 to 28 is the fourth Thursday. A wider range could
// match twice in a month.
struct DateRule {
  int month;
  int firstDay;
  int lastDay;
  Weekday weekday;
};

constexpr DateRule on(int month, int day) { return {month, day, day, Weekday::Any}; }

constexpr DateRule between(int month, Weekday weekday, int firstDay, int lastDay) {
  return {month, firstDay, lastDay, weekday};
}

struct Holiday {
  std::string_view word;
  DateRule date;
};

// Tested in this order, a later match replacing an earlier one; only a
// Sunday June 21 matches twice, and ends as the solstice.
constexpr std::array<Holiday, 29> kHolidays{{
    {"NEW YEAR", on(1, 1)},
    {"EPIPHANY", on(1, 6)},
    {"MARTIN LUTHER KING'S DAY", between(1, Weekday::Monday, 15, 21)},
    {"AUSTRALIA DAY", on(1, 26)},
    {"PRESIDENT'S DAY", between(2, Weekday::Monday, 15, 21)},
    {"WASHINGTON'S DAY", on(2, 22)},
    {"VALENTINE'S DAY", on(2, 14)},
    {"GROUNDHOG DAY", on(2, 2)},
    {"ST. PATRICKS DAY", on(3, 17)},
    {"APRIL FOOL'S DAY", on(4, 1)},
    {"EARTH DAY", on(4, 22)},
    {"VERNAL EQUINOX", on(3, 21)},
    {"MAY DAY", on(5, 1)},
    {"CHINCO DE MAYO", on(5, 5)},
    {"MOTHER'S DAY", between(5, Weekday::Sunday, 8, 14)},
    {"FATHER'S DAY", between(6, Weekday::Sunday, 15, 21)},
    {"SUMMER SOLSTICE", on(6, 21)},
    {"INDEPENDENCE DAY", on(7, 4)},
    {"LABOR DAY", between(9, Weekday::Monday, 1, 7)},
    {"AUTUMNAL EQUINOX", on(9, 23)},
    {"COLUMBUS DAY", on(10, 12)},
    {"ELECTION DAY", between(11, Weekday::Tuesday, 2, 8)},
    {"THANKSGIVING", between(11, Weekday::Thursday, 22, 28)},
    {"WINTER SOLSTICE", on(12, 21)},
    {"CHRISTMAS EVE", on(12, 24)},
    {"CHRISTMAS", on(12, 25)},
    {"NEW YEAR'S EVE", on(12, 31)},
    {"BOXING DAY", on(12, 26)},
    {"HALLOWEEN", on(10, 31)},
}};

// The holidays as the program keeps them (the list above is read only as the
// program is compiled): their words packed, their dates in a list of their own.
constexpr std::array<std::string_view, kHolidays.size()> kHolidayWordList = textsOfRows(kHolidays, &Holiday::word);
constexpr PackedTexts<charsOf(kHolidayWordList), kHolidays.size()> kHolidayWords(kHolidayWordList);
constexpr std::array<DateRule, kHolidays.size()> kHolidayDates = [] {
  std::array<DateRule, kHolidays.size()> dates{};
  for (std::size_t i = 0; i < kHolidays.size(); ++i) dates[i] = kHolidays[i].date;
  return dates;
}();

constexpr std::string_view kWeekend = "WEEKEND";

// The remainder of a negative number is negative in C++, hence the second step: for -1 in a cycle
// of 7, -1 + 7 gives 6, while 7 gives 0.
int roundCycle(int value, int cycle) { return ((value % cycle) + cycle) % cycle; }

std::string_view timeOfDay(int hour) {
  for (const TimeOfDay& time : kTimesOfDay) {
    if (hour >= time.firstHour && hour <= time.lastHour) return time.word;
  }
  return kTimesOfDay.front().word;  // unreachable for an hour in 0 to 23
}

bool matches(const DateRule& rule, int month, int day, Weekday weekday) {
  return month == rule.month && day >= rule.firstDay && day <= rule.lastDay &&
         (rule.weekday == Weekday::Any || rule.weekday == weekday);
}

}  // namespace

void calendarWord(ShortText& word, const DateTime& now, Random& random) {
  const int dayNumber = roundCycle(now.weekday, 7);
  const Weekday weekday = static_cast<Weekday>(dayNumber);
  const std::string_view weekdayWord = kWeekdays[dayNumber];

  const std::string_view time = timeOfDay(roundCycle(now.hour, 24));
  word = time;
  if (random.random(3) == 0) word = ShortText(weekdayWord) + " " + time;
  if (random.random(6) == 0) {
    word = weekdayWord;
    // The weekend starts on Friday as well, so that "HAVE A NICE WEEKEND"
    // can be said as it begins.
    if ((weekday == Weekday::Friday || weekday == Weekday::Saturday) && random.random(3) == 1) word = kWeekend;
  }
  if (random.random(5) <= 1) return;
  for (std::size_t i = 0; i < kHolidayDates.size(); ++i) {
    if (matches(kHolidayDates[i], now.month, now.day, weekday)) word = kHolidayWords[i];
  }
}

}  // namespace zorva
