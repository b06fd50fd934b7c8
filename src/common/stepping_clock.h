#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/clock.h"

namespace zorva {

// A clock for tests and the author's tool: virtual time that only moves when
// someone sleeps on it (or advances it). now() is the start plus the time
// slept, with the calendar carried through days, months, leap years and the
// weekday; the weekday of the given start is ignored and computed. The
// monotonic reading starts at zero and rises with every sleep, also across
// set().
class SteppingClock final : public Clock {
 public:
  explicit SteppingClock(const DateTime& start = DateTime{});

  DateTime now() const override;
  std::int64_t monotonicNs() const override { return monotonicNs_; }
  // Negative sleeps count as zero.
  void sleepMs(int ms) override { advanceMs(ms); }

  void advanceMs(std::int64_t ms) {
    if (ms <= 0) return;
    sinceStartMs_ += ms;
    monotonicNs_ += ms * 1000000;
  }
  // The calendar reads this from now on; the monotonic reading goes on rising.
  void set(const DateTime& when);
  // Milliseconds slept since construction.
  std::int64_t elapsedMs() const { return monotonicNs_ / 1000000; }

 private:
  std::int64_t startMs_;  // the start, in ms since 1 January 1970
  std::int64_t sinceStartMs_ = 0;
  std::int64_t monotonicNs_ = 0;
};

// Days from 1 January 1970 to a civil date (proleptic Gregorian), and back.
std::int64_t daysFromCivil(int year, int month, int day);
DateTime civilFromDays(std::int64_t days);
// 0 (Sunday) to 6 (Saturday).
int weekdayOf(int year, int month, int day);
// "YYYY-MM-DD HH:MM" as a calendar reading with its weekday; nothing for
// any other form or for a day the calendar lacks (31 April, 30 February).
std::optional<DateTime> readDateTime(std::string_view text);

}  // namespace zorva
