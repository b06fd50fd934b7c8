#pragma once

#include <cstdint>

#include "common/clock.h"

namespace zorva {

// The machine's clock: local date and time with weekday and hundredths, a
// monotonic reading that no change of the date disturbs, and real sleeps.
class SystemClock final : public Clock {
 public:
  DateTime now() const override;
  std::int64_t monotonicNs() const override;
  // Sleeps the whole time, even when a signal interrupts it; negative is 0.
  void sleepMs(int ms) override;
};

}  // namespace zorva
