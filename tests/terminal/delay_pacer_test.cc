#include "terminal/delay_pacer.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

constexpr std::int64_t kMs = 1'000'000;

// Each row: a wait of ms asked for at now (ms on the monotonic clock).
struct Wait {
  int ms;
  double askedAt;
  bool tone;
  double endsAt;
};

void expectWaits(DelayPacer& pacer, std::initializer_list<Wait> waits) {
  for (const Wait& w : waits) {
    const auto now = static_cast<std::int64_t>(w.askedAt * kMs);
    EXPECT_EQ(pacer.endOfWait(w.ms, now, w.tone), static_cast<std::int64_t>(w.endsAt * kMs))
        << w.ms << " ms asked at " << w.askedAt;
  }
}

TEST(DelayPacerTest, LatenessComesOffTheNextWait) {
  DelayPacer pacer;
  expectWaits(pacer, {
                         {17, 1000, false, 1017},
                         {20, 1017.3, false, 1037},   // woke 0.3 ms late, drew a little
                         {15, 1037.1, false, 1052},
                         {0, 1052.2, false, 1052},
                         {2, 1055, false, 1054},      // already past: no wait at all
                     });
}

TEST(DelayPacerTest, AClickKeepsItsLengthAndIsMadeUpLater) {
  DelayPacer pacer;
  expectWaits(pacer, {
                         {17, 1000, false, 1017},
                         {2, 1017.5, true, 1019.5},   // the tone sounds 2 ms in full
                         {20, 1019.6, false, 1039},   // the half millisecond comes off here
                     });
}

TEST(DelayPacerTest, RunBeginsAgainAfterAKeyOrALongStop) {
  DelayPacer pacer;
  expectWaits(pacer, {{20, 1000, false, 1020}});
  pacer.restart();
  expectWaits(pacer, {{20, 5000, false, 5020}, {20, 5020 + 100.5, false, 5140.5}});
}

}  // namespace
}  // namespace zorva
