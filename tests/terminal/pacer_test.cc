#include "terminal/pacer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorva {
namespace {

constexpr std::int64_t kMs = 1'000'000;

std::int64_t ns(double ms) { return static_cast<std::int64_t>(ms * kMs); }

// Each row: a wait of ms asked for at now (ms on the monotonic clock).
struct Wait {
  int ms;
  double askedAt;
  bool tone;
  double endsAt;
};

void expectWaits(Pacer& pacer, std::initializer_list<Wait> waits) {
  for (const Wait& w : waits) {
    EXPECT_EQ(pacer.endOfWait(w.ms, ns(w.askedAt), w.tone), ns(w.endsAt)) << w.ms << " ms asked at " << w.askedAt;
  }
}

TEST(PacerTest, LatenessComesOffTheNextWait) {
  Pacer pacer;
  expectWaits(pacer, {
                         {17, 1000, false, 1017},
                         {20, 1017.3, false, 1037},  // woke 0.3 ms late, drew a little
                         {15, 1037.1, false, 1052},
                         {0, 1052.2, false, 1052},
                         {2, 1055, false, 1054},  // already past: no wait at all
                     });
}

TEST(PacerTest, AClickKeepsItsLengthAndIsMadeUpLater) {
  Pacer pacer;
  expectWaits(pacer, {
                         {17, 1000, false, 1017},
                         {2, 1017.5, true, 1019.5},  // the tone sounds 2 ms in full
                         {20, 1019.6, false, 1039},  // the half millisecond comes off here
                     });
}

TEST(PacerTest, RunBeginsAgainAfterAKeyOrALongStop) {
  Pacer pacer;
  expectWaits(pacer, {{20, 1000, false, 1020}});
  pacer.restart();
  expectWaits(pacer, {{20, 5000, false, 5020}, {20, 5020 + 100.5, false, 5140.5}});
}

// A host whose sleeps last at least 4 ms, as a browser's timers do, and
// that sleeps only for whole milliseconds.
struct LateHost {
  std::int64_t now = ns(1000);
  Pacer pacer;

  void delay(int ms) {
    const std::int64_t ahead = pacer.endOfWait(ms, now) - now;
    if (ahead < kMs && !pacer.drawingDue(now)) return;
    now += std::max(ahead / kMs * kMs, 4 * kMs);
    pacer.slept(now);
  }
};

TEST(PacerTest, ShortDelaysKeepTheirPaceOnALateHost) {
  LateHost host;
  for (int i = 1; i <= 100; ++i) {
    host.delay(1);
    // A tone switched now is timed where the delays add up to.
    EXPECT_EQ(host.pacer.at(host.now), ns(1000 + i));
  }
  // A hundred 1 ms clicks take 100 ms, not the 400 ms of a hundred late sleeps.
  EXPECT_GE(host.now, ns(1100));
  EXPECT_LE(host.now, ns(1104));
}

TEST(PacerTest, LongDelaysSleepTheRestOfTheirTime) {
  LateHost host;
  host.delay(30);
  EXPECT_EQ(host.now, ns(1030));
  host.now += ns(3);  // the program worked for 3 ms
  EXPECT_EQ(host.pacer.endOfWait(30, host.now) - host.now, ns(27));
}

TEST(PacerTest, ARunFarBehindStartsAgainFromTheClock) {
  Pacer pacer;
  (void)pacer.endOfWait(10, ns(1000));
  // The page was in the background for half a second: no rush of delays
  // that are not waited for, the next one is a whole one.
  EXPECT_EQ(pacer.endOfWait(10, ns(1510)) - ns(1510), ns(10));
  EXPECT_EQ(pacer.at(ns(1510)), ns(1520));
  // A small lag is made up instead.
  EXPECT_LE(pacer.endOfWait(10, ns(1580)), ns(1580));
  EXPECT_EQ(pacer.at(ns(1580)), ns(1530));
}

TEST(PacerTest, AfterAKeyTheRunIsTheClock) {
  Pacer pacer;
  (void)pacer.endOfWait(50, ns(1000));
  pacer.restart();
  EXPECT_EQ(pacer.at(ns(1020)), ns(1020));
  EXPECT_EQ(pacer.at(ns(1090)), ns(1090));
  EXPECT_EQ(pacer.endOfWait(5, ns(1090)) - ns(1090), ns(5));
}

TEST(PacerTest, WorkWithoutDelaysStillLetsTheHostDrawNowAndThen) {
  Pacer pacer;
  pacer.slept(ns(1000));
  int sleeps = 0;
  for (double now = 1000; now < 1200; now += 1) {
    EXPECT_LE(pacer.endOfWait(0, ns(now)), ns(now));
    if (pacer.drawingDue(ns(now))) {
      ++sleeps;
      pacer.slept(ns(now));
    }
  }
  EXPECT_EQ(sleeps, 4);  // every 41 ms of the 200
}

}  // namespace
}  // namespace zorva
