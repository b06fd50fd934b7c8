#pragma once

#include <cstdint>

namespace zorva {

// Keeps a run of waits on time. Each wait ends at a deadline that adds up
// the intended delays since the run began, so the time spent drawing between
// waits and a sleep's own lateness come off the next wait instead of adding
// up. A wait with a tone sounding lasts its whole length from its start, so
// that a click keeps its length; what it runs over comes off later waits.
// A run begins again after restart() and when the waits have fallen more
// than kMostBehindNs behind (the program was stopped, or busy elsewhere).
// Times are nanoseconds of a monotonic clock.
class DelayPacer {
 public:
  static constexpr std::int64_t kMostBehindNs = 100'000'000;

  // When the wait of ms milliseconds asked for at now is to end.
  std::int64_t endOfWait(int ms, std::int64_t now, bool toneSounding);
  // The next wait begins a new run: the patient, not the pace, decided when.
  void restart() { running_ = false; }

 private:
  bool running_ = false;
  std::int64_t deadline_ = 0;
};

}  // namespace zorva
