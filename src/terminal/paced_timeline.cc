#include "terminal/paced_timeline.h"

namespace zorva {

namespace {

// A timeline this far behind the clock is given up.
constexpr double kMaxLagMs = 100;
// Delays too short to sleep for still let the host draw this often.
constexpr double kMaxBusyMs = 40;

}  // namespace

PacedTimeline::Wait PacedTimeline::delay(double nowMs, int ms) {
  if (atMs_ < nowMs - kMaxLagMs) atMs_ = nowMs;
  if (ms > 0) atMs_ += ms;
  const double ahead = atMs_ - nowMs;
  if (ahead >= 1) return {ahead, true};
  return {0, nowMs - lastYieldMs_ > kMaxBusyMs};
}

}  // namespace zorva
