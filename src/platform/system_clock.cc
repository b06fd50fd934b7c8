/*
 * Fills dates from the wall clock but measures and sleeps on the monotonic one.
 */
#include "platform/system_clock.h"

#include <time.h>

#include <cerrno>

namespace zorva {

DateTime SystemClock::now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
  // Whole hundredths, rounded down: 987654321 ns gives 98.
  t.hundredths = static_cast<int>(ts.tv_nsec / 10000000);
  return t;
}

std::int64_t SystemClock::monotonicNs() const {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void SystemClock::sleepMs(int ms) {
  if (ms <= 0) return;
  timespec until{};
  clock_gettime(CLOCK_MONOTONIC, &until);
  until.tv_sec += ms / 1000;
  until.tv_nsec += static_cast<long>(ms % 1000) * 1000000;
  // A nanosecond part of a full second or more is refused by the sleep call, so it carries: 0.7 s
  // plus 500 ms becomes one second more and 0.2 s.
  if (until.tv_nsec >= 1000000000) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000;
  }
  // The end is absolute, so going back to sleep after a signal adds no time. The error is the
  // return value, not errno.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

}  // namespace zorva
