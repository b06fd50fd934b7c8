/*
 * Turns calendar readings into one count of milliseconds since 1970 and back, so that time moves
 * by plain addition. The clock holds a start and the time slept since; now() adds them, splits off
 * whole days for civilFromDays() and divides the rest into hours down to hundredths.
 * readDateTime() sends a parsed date through the same two conversions to check it and find its
 * weekday.
 */
#include "common/stepping_clock.h"

#include <string>

namespace zorva {

namespace {

constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

// Division rounded down, not towards zero, so that what remains is never negative for a positive
// b, even before 1970: -1 by 7 gives -1, remainder 6.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads an integer the way a scanf conversion of that width does: blanks
// skipped, then an optional sign and digits, no more than width characters
// of those, at least one digit.
bool readNumber(std::string_view text, std::size_t& at, int width, int& value) {
  while (at < text.size() && isBlank(text[at])) ++at;
  int used = 0;
  // The sign uses up one character of the width: with width 2, "-12" reads as -1 and leaves the 2.
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    ++at;
    ++used;
  }
  int digits = 0;
  value = 0;
  for (; used < width && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++used, ++digits)
    value = value * 10 + (text[at] - '0');
  if (negative) value = -value;
  return digits > 0;
}

bool readMark(std::string_view text, std::size_t& at, char mark) {
  if (at >= text.size() || text[at] != mark) return false;
  ++at;
  return true;
}

std::int64_t toMs(const DateTime& t) {
  const std::int64_t ofDay =
      ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.hundredths * 10LL;
  return daysFromCivil(t.year, t.month, t.day) * kMsPerDay + ofDay;
}

}  // namespace

// The era arithmetic of the proleptic Gregorian calendar: a 400-year era has
// 146097 days, and counting years from March puts the leap day last.
std::int64_t daysFromCivil(int year, int month, int day) {
  // January and February count as the last months of the year before.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  // With March as month 0, the fraction gives the days before a month: 0 for March, 31 for April,
  // 61 for May.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1 January 1970 is day 135080 of era 4, and 4 * 146097 + 135080 is 719468, so it comes out as
  // 0.
  return era * 146097 + dayOfEra - 719468;
}

DateTime civilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460, the 29 February ending the first
  // four years, becomes 1459 and stays in year 3; undiminished it would give 4.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula: day 30 gives 152 / 153, March, and day 31 gives 157 / 153, April.
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  DateTime date;
  date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  date.weekday = static_cast<int>(days + 4 - 7 * floorDiv(days + 4, 7));  // 1 January 1970: Thursday
  date.hour = date.minute = date.second = date.hundredths = 0;
  return date;
}

int weekdayOf(int year, int month, int day) {
  return civilFromDays(daysFromCivil(year, month, day)).weekday;
}

SteppingClock::SteppingClock(const DateTime& start) : startMs_(toMs(start)) {}

// Sleeps add up in whole milliseconds and only the reading is cut to hundredths, so two sleeps of
// 5 ms move it by one.
DateTime SteppingClock::now() const {
  const std::int64_t ms = startMs_ + sinceStartMs_;
  const std::int64_t days = floorDiv(ms, kMsPerDay);
  std::int64_t ofDay = ms - days * kMsPerDay;
  DateTime t = civilFromDays(days);
  t.hour = static_cast<int>(ofDay / 3600000);
  ofDay %= 3600000;
  t.minute = static_cast<int>(ofDay / 60000);
  ofDay %= 60000;
  t.second = static_cast<int>(ofDay / 1000);
  t.hundredths = static_cast<int>(ofDay % 1000 / 10);
  return t;
}

void SteppingClock::set(const DateTime& when) {
  startMs_ = toMs(when);
  // Otherwise the time slept before would be added to the new date.
  sinceStartMs_ = 0;
}

std::optional<DateTime> readDateTime(std::string_view text) {
  // A zero byte ends the text, as it ends a C string.
  text = text.substr(0, text.find('\0'));
  int year, month, day, hour, minute;
  std::size_t at = 0;
  if (!readNumber(text, at, 4, year) || !readMark(text, at, '-') || !readNumber(text, at, 2, month) ||
      !readMark(text, at, '-') || !readNumber(text, at, 2, day))
    return std::nullopt;
  while (at < text.size() && isBlank(text[at])) ++at;
  if (!readNumber(text, at, 2, hour) || !readMark(text, at, ':') || !readNumber(text, at, 2, minute) ||
      at != text.size())
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || hour < 0 || minute < 0) return std::nullopt;
  // A day past the month's end runs into the next month: 31 April comes back as 1 May and fails
  // the comparison.
  const DateTime calendar = civilFromDays(daysFromCivil(year, month, day));
  if (calendar.day != day || calendar.month != month) return std::nullopt;  // 31 April, 30 February
  return DateTime{year, month, day, calendar.weekday, hour, minute, 0, 0};
}

}  // namespace zorva
