#pragma once

#include <cstdint>

namespace zorva {

// Keeps a run of waits on time, for the terminal and the web page alike.
// Each wait ends at a deadline that adds up the intended delays since the
// run began, so the time spent drawing between waits and a sleep's own
// lateness (a web page wakes a program 4 ms late at best) come off the next
// wait instead of adding up: a run of 1 ms clicks keeps its pace, and tones
// timed on the run's deadlines keep their lengths. A wait with a tone
// sounding lasts its whole length from its start, so that a click keeps its
// length where the tone is switched by hand; what it runs over comes off
// later waits. A run begins again after restart() (the patient, not the
// pace, decided when) and when the waits have fallen more than
// kMostBehindNs behind (the program was stopped, or busy elsewhere).
// Times are nanoseconds of a monotonic clock.
class Pacer {
 public:
  static constexpr std::int64_t kMostBehindNs = 100'000'000;
  // Work without waits still lets a host that draws only while the program
  // sleeps (a web page) draw this often.
  static constexpr std::int64_t kMostBusyNs = 40'000'000;

  // When the wait of ms milliseconds (0 or less: none) asked for at now is
  // to end.
  std::int64_t endOfWait(int ms, std::int64_t now, bool toneSounding = false);
  // The next wait begins a new run.
  void restart() { running_ = false; }
  // Where the run stands at now: the end of the last wait, or now itself
  // when no run is going.
  std::int64_t at(std::int64_t now) const { return running_ ? deadline_ : now; }

  // Whether a host that draws only while the program sleeps should sleep
  // (perhaps for no time) at now although no wait asks it to.
  bool drawingDue(std::int64_t now) const { return now - lastSleepNs_ > kMostBusyNs; }
  // The host slept (and drew) at now.
  void slept(std::int64_t now) { lastSleepNs_ = now; }

 private:
  bool running_ = false;
  std::int64_t deadline_ = 0;
  std::int64_t lastSleepNs_ = 0;
};

}  // namespace zorva
