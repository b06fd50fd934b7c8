/*
 * Checks the range, spread and seeding of ClockSeededRandom. A clock that stands still removes
 * time as a source of difference, so two generators differ only by their seed or by a reseed.
 */
#include "common/random.h"

#include <gtest/gtest.h>

#include "common/clock.h"

namespace zorva {
namespace {

// Time moves only when sleepMs is called, and these tests don't call it.
class FrozenClock final : public Clock {
 public:
  DateTime now() const override { return {}; }
  std::int64_t monotonicNs() const override { return ns; }
  void sleepMs(int ms) override { ns += ms * 1000000LL; }
  std::int64_t ns = 1000;
};

TEST(RandomTest, DrawsStayInRange) {
  FrozenClock clock;
  ClockSeededRandom random(clock);
  EXPECT_EQ(random.random(0), 0);
  EXPECT_EQ(random.random(-3), 0);
  int seen[3] = {};
  for (int i = 0; i < 3000; ++i) {
    int r = random.random(3);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 3);
    ++seen[r];
    double x = random.randomReal();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  // 3000 draws over three values give about 1000 each, so 800 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST(RandomTest, ReseedsAtTheSameInstantDifferButRepeatWithTheSameSeed) {
  FrozenClock clock;
  ClockSeededRandom a(clock, 7), b(clock, 7), c(clock, 8);
  // The wide range makes it very unlikely that two different sequences give the same first number.
  auto draw = [](Random& r) { return r.random(1 << 30); };
  const int first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  // The clock still reads the same instant, so the reseed has to bring in something besides the
  // time.
  a.reseedFromClock();
  EXPECT_NE(draw(a), first);
}

}  // namespace
}  // namespace zorva
