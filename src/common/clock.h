#pragma once

#include <cstdint>

namespace zorva {

// A calendar reading. weekday counts from 0 (Sunday) to 6 (Saturday).
struct DateTime {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int weekday = 6;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // A steadily rising reading in nanoseconds, for seeding and timing.
  virtual std::int64_t monotonicNs() const = 0;
  virtual void sleepMs(int ms) = 0;  // a fake only moves its time on
};

}  // namespace zorva
