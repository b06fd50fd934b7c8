/*
 * Tests the stepping clock and the calendar functions beside it: weekdays, carries from hundredths
 * up to years, the way from day counts to dates and back, and the reading of a typed date and
 * time. The clock has two readings that must be kept apart: the date and time, which can be set,
 * and a monotonic count, which setting leaves alone. The clock tests compare whole times through
 * parts().
 */
#include "common/stepping_clock.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

namespace zorva {
namespace {

// Tuples compare field by field, so one check covers all eight values, the weekday included.
std::tuple<int, int, int, int, int, int, int, int> parts(const DateTime& t) {
  return {t.year, t.month, t.day, t.weekday, t.hour, t.minute, t.second, t.hundredths};
}

TEST(SteppingClockTest, ComputesTheWeekdayOfItsStart) {
  struct Case {
    DateTime date;
    int weekday;
  };
  const Case cases[] = {
      {{1970, 1, 1}, 4}, {{2000, 2, 29}, 2}, {{2000, 3, 1}, 3}, {{2000, 5, 21}, 0},
      {{1999, 12, 31}, 5}, {{2024, 12, 25}, 3}, {{1900, 3, 1}, 4}, {{2100, 2, 28}, 0},
  };
  for (const Case& c : cases) {
    DateTime wrong = c.date;
    // The clock is given a weekday three days off, so the test passes only if it works out its
    // own: for 1970-01-01, a Thursday (4), it is handed 0.
    wrong.weekday = (c.weekday + 3) % 7;
    EXPECT_EQ(SteppingClock(wrong).now().weekday, c.weekday)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(weekdayOf(c.date.year, c.date.month, c.date.day), c.weekday);
  }
}

TEST(SteppingClockTest, CarriesThroughTheCalendar) {
  struct Case {
    DateTime start;
    std::int64_t advanceMs;
    DateTime expected;
  };
  constexpr std::int64_t kDay = 86400000;
  // A day after 28 February comes the 29th in 2000, which 400 divides, but 1 March in 1900, which
  // only 100 does. In the last case 1234 ms shows as 1 second and 23 hundredths; the remaining 4
  // ms are too small for the fields.
  const Case cases[] = {
      {{2000, 5, 21, 0, 14, 30, 59, 99}, 10, {2000, 5, 21, 0, 14, 31, 0, 0}},
      {{1999, 12, 31, 5, 23, 59, 59, 50}, 500, {2000, 1, 1, 6, 0, 0, 0, 0}},
      {{2000, 2, 28, 1, 12}, kDay, {2000, 2, 29, 2, 12}},
      {{2000, 2, 28, 1, 12}, 2 * kDay, {2000, 3, 1, 3, 12}},
      {{1900, 2, 28, 3, 12}, kDay, {1900, 3, 1, 4, 12}},
      {{2001, 2, 28, 3}, kDay, {2001, 3, 1, 4}},
      {{2000, 4, 30, 0, 23, 30}, 3600000, {2000, 5, 1, 1, 0, 30}},
      {{2000, 1, 1, 6}, 366 * kDay, {2001, 1, 1, 1}},
      {{2000, 1, 1, 6, 0, 0, 0, 0}, 1234, {2000, 1, 1, 6, 0, 0, 1, 23}},
  };
  for (const Case& c : cases) {
    SteppingClock clock(c.start);
    clock.advanceMs(c.advanceMs);
    EXPECT_EQ(parts(clock.now()), parts(c.expected))
        << c.start.year << "-" << c.start.month << "-" << c.start.day << " + " << c.advanceMs;
  }
}

TEST(SteppingClockTest, OnlySleepingMovesTimeAndTheMonotonicReadingNeverFalls) {
  SteppingClock clock({2000, 5, 21, 0, 10});
  const auto first = clock.now();
  EXPECT_EQ(parts(clock.now()), parts(first));
  EXPECT_EQ(clock.monotonicNs(), 0);
  clock.sleepMs(250);
  // A negative sleep moves nothing: the 25 hundredths and 250000000 ns below come from the 250 ms
  // alone.
  clock.sleepMs(-40);
  EXPECT_EQ(clock.now().hundredths, 25);
  EXPECT_EQ(clock.monotonicNs(), 250000000);
  clock.set({1999, 1, 1, 0, 8});
  // The clock was set with weekday 0, but 1 January 1999 was a Friday, so 5 comes back.
  EXPECT_EQ(parts(clock.now()), parts(DateTime{1999, 1, 1, 5, 8}));
  EXPECT_EQ(clock.monotonicNs(), 250000000);
  clock.sleepMs(1);
  EXPECT_EQ(clock.monotonicNs(), 251000000);
  // The sleeps of 250 and 1 ms; the jump back to 1999 is not counted.
  EXPECT_EQ(clock.elapsedMs(), 251);
}

TEST(SteppingClockTest, CivilDaysRoundTrip) {
  // About 1600 day counts on both sides of day 0, each turned into a date and back.
  for (std::int64_t days = -800000; days <= 800000; days += 997) {
    const DateTime d = civilFromDays(days);
    ASSERT_EQ(daysFromCivil(d.year, d.month, d.day), days);
  }
}

// The numbers are read as scanf's %4d, %2d ... read them: blanks before a
// number and between the date and the time, a sign, at most that many
// characters, and nothing after the minutes.
TEST(ReadDateTimeTest, ReadsTheFormsAScanfConversionReads) {
  struct Case {
    std::string_view text;
    bool read;
    int year, month, day, hour, minute;
  };
  // The width limits explain some refusals: in "9:005" the minutes take "00" and the 5 is left
  // over, and in "20000-06-05" the year takes "2000" and a 0 stands where the dash should be. A
  // day, month or hour that does not exist is refused even when its digits read well.
  const Case cases[] = {
      {"2000-06-05 09:00", true, 2000, 6, 5, 9, 0},
      {"2000-6-5 9:0", true, 2000, 6, 5, 9, 0},
      {" 1999-12-31  23:59", true, 1999, 12, 31, 23, 59},
      {"2000-06-0509:00", true, 2000, 6, 5, 9, 0},
      {"2000- 6- 5\t9: 7", true, 2000, 6, 5, 9, 7},
      {"+200-06-05 09:00", true, 200, 6, 5, 9, 0},
      {"2000-06-05 09:00 ", false, 0, 0, 0, 0, 0},
      {"2000-06-05 09:00x", false, 0, 0, 0, 0, 0},
      {"2000-06-05 9:005", false, 0, 0, 0, 0, 0},
      {"20000-06-05 09:00", false, 0, 0, 0, 0, 0},
      {"2000-06-05", false, 0, 0, 0, 0, 0},
      {"2000/06/05 09:00", false, 0, 0, 0, 0, 0},
      {"2000-02-30 09:00", false, 0, 0, 0, 0, 0},
      {"2000-13-01 00:00", false, 0, 0, 0, 0, 0},
      {"2000-06-05 24:00", false, 0, 0, 0, 0, 0},
      {"2000-06-05 -1:00", false, 0, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> read = readDateTime(c.text);
    ASSERT_EQ(read.has_value(), c.read) << c.text;
    if (!read) continue;
    EXPECT_EQ(std::make_tuple(read->year, read->month, read->day, read->hour, read->minute),
              std::make_tuple(c.year, c.month, c.day, c.hour, c.minute))
        << c.text;
  }
  // A zero byte ends the text.
  EXPECT_TRUE(readDateTime(std::string_view("2000-06-05 09:00\0junk", 21)).has_value());
}

}  // namespace
}  // namespace zorva
