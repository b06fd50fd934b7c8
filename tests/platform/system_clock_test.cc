/*
 * Reads the real system clock, so the date is only held to calendar ranges and the weekday is
 * worked out again with weekdayOf from the same reading.
 */
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include "common/stepping_clock.h"

namespace zorva {
namespace {

TEST(SystemClockTest, ReadsAPlausibleLocalDate) {
  SystemClock clock;
  const DateTime t = clock.now();
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, 31);
  EXPECT_GE(t.hour, 0);
  EXPECT_LE(t.hour, 23);
  EXPECT_LE(t.minute, 59);
  EXPECT_LE(t.second, 59);
  EXPECT_GE(t.hundredths, 0);
  EXPECT_LE(t.hundredths, 99);
  if (t.hour != 23 || t.minute != 59) {  // no midnight between the two readings
    EXPECT_EQ(t.weekday, weekdayOf(t.year, t.month, t.day));
  }
}

TEST(SystemClockTest, MonotonicReadingRisesAndEmptySleepsReturn) {
  SystemClock clock;
  const auto first = clock.monotonicNs();
  clock.sleepMs(0);
  clock.sleepMs(-100);
  const auto second = clock.monotonicNs();
  EXPECT_GT(first, 0);
  EXPECT_GE(second, first);
  // The limit is one second in nanoseconds; sleeping 0 or -100 ms must return at once, not turn
  // into a long wait.
  EXPECT_LT(second - first, 1000000000) << "a sleep of nothing took a second";
}

}  // namespace
}  // namespace zorva
