#include "terminal/paced_timeline.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorva {
namespace {

// A host whose sleeps last at least 4 ms, as a browser's timers do.
struct LateHost {
  double nowMs = 1000;
  PacedTimeline timeline;

  void delay(int ms) {
    const PacedTimeline::Wait wait = timeline.delay(nowMs, ms);
    if (!wait.yield) return;
    nowMs += std::max(wait.sleepMs, 4.0);
    timeline.yielded(nowMs);
  }
};

TEST(PacedTimelineTest, ShortDelaysKeepTheirPaceOnALateHost) {
  LateHost host;
  for (int i = 1; i <= 100; ++i) {
    host.delay(1);
    // A tone switched now is timed where the delays add up to.
    EXPECT_EQ(host.timeline.at(host.nowMs), 1000 + i);
  }
  // A hundred 1 ms clicks take 100 ms, not the 400 ms of a hundred late sleeps.
  EXPECT_GE(host.nowMs, 1100);
  EXPECT_LE(host.nowMs, 1104);
}

TEST(PacedTimelineTest, LongDelaysSleepTheRestOfTheirTime) {
  LateHost host;
  host.delay(30);
  EXPECT_EQ(host.nowMs, 1030);
  host.nowMs += 3;  // the program worked for 3 ms
  const PacedTimeline::Wait wait = host.timeline.delay(host.nowMs, 30);
  EXPECT_TRUE(wait.yield);
  EXPECT_EQ(wait.sleepMs, 27);
}

TEST(PacedTimelineTest, ATimelineFarBehindStartsAgainFromTheClock) {
  PacedTimeline timeline;
  (void)timeline.delay(1000, 10);
  // The page was in the background for half a second: no rush of delays
  // that are not waited for, the next one is a whole one.
  const PacedTimeline::Wait wait = timeline.delay(1510, 10);
  EXPECT_EQ(wait.sleepMs, 10);
  EXPECT_EQ(timeline.at(1510), 1520);
  // A small lag is made up instead.
  EXPECT_EQ(timeline.delay(1580, 10).sleepMs, 0);
  EXPECT_EQ(timeline.at(1580), 1530);
}

TEST(PacedTimelineTest, AfterAKeyTheTimelineIsTheClock) {
  PacedTimeline timeline;
  (void)timeline.delay(1000, 50);
  timeline.follow();
  EXPECT_EQ(timeline.at(1020), 1020);
  EXPECT_EQ(timeline.at(1090), 1090);
  EXPECT_EQ(timeline.delay(1090, 5).sleepMs, 5);
}

TEST(PacedTimelineTest, WorkWithoutDelaysStillLetsTheHostDrawNowAndThen) {
  PacedTimeline timeline;
  timeline.yielded(1000);
  int yields = 0;
  for (double now = 1000; now < 1200; now += 1) {
    const PacedTimeline::Wait wait = timeline.delay(now, 0);
    EXPECT_EQ(wait.sleepMs, 0);
    if (wait.yield) {
      ++yields;
      timeline.yielded(now);
    }
  }
  EXPECT_EQ(yields, 4);  // every 41 ms of the 200
}

}  // namespace
}  // namespace zorva
