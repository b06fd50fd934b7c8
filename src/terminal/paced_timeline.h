#pragma once

namespace zorva {

// The program's own timeline on a host whose waits end late (a web page
// wakes a sleeping program up 4 ms late at best): each delay ends at the
// moment the delays before it add up to, not a delay after the late wake-up,
// so that a run of 1 ms clicks keeps its pace and the tones timed on the
// timeline keep their lengths. Times are in ms on the host's clock.
class PacedTimeline {
 public:
  struct Wait {
    double sleepMs;  // how long the host should sleep now; 0: not at all
    bool yield;      // sleep (for sleepMs, perhaps 0) so that the host can draw
  };

  // A delay of ms (0 or less: none) asked for at nowMs. A timeline that has
  // fallen far behind the clock (the host was busy or in the background)
  // starts again from nowMs.
  [[nodiscard]] Wait delay(double nowMs, int ms);
  // The host slept or drew at nowMs.
  void yielded(double nowMs) { lastYieldMs_ = nowMs; }
  // From now on the timeline is the clock, until the next delay: after a
  // wait for a key, whose length nobody chose.
  void follow() { atMs_ = -1; }
  // Where the timeline stands at nowMs.
  double at(double nowMs) const { return atMs_ < 0 ? nowMs : atMs_; }

 private:
  double atMs_ = -1;  // below zero: follows the clock
  double lastYieldMs_ = 0;
};

}  // namespace zorva
