/*
 * Tests ClockSeededRandom under a clock that moves only when told to, so that the reading it is
 * seeded from is known. The tests check the range of the draws, then what the base seed and a
 * reseed change, and last compare a long mixed run with a second generator written out here. In
 * that run both generators read one clock and must be drawn from and reseeded in step, since one
 * draw more on either side shifts the numbers after it.
 */
#include "common/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "common/clock.h"

namespace zorva {
namespace {

class FrozenClock final : public Clock {
 public:
  DateTime now() const override { return {}; }
  std::int64_t monotonicNs() const override { return ns; }
  // The LL makes the product 64 bits wide; as an int it would overflow from 2148 ms on.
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
  // An even draw gives each value about 1000 of the 3000, so 800 is missed only by a lopsided
  // generator.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST(RandomTest, ReseedsAtTheSameInstantDifferButRepeatWithTheSameSeed) {
  FrozenClock clock;
  ClockSeededRandom a(clock, 7), b(clock, 7), c(clock, 8);
  auto draw = [](Random& r) { return r.random(1 << 30); };
  const int first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  // Neither the clock nor the base seed has changed since a was built. In the reference below it
  // is the count of reseeds that makes such a draw differ.
  a.reseedFromClock();
  EXPECT_NE(draw(a), first);
}

// The generator as it was first written: splitmix64 seeding, the xoshiro256**
// step and a division for every draw. The program's draws are these numbers.
class ReferenceRandom {
 public:
  ReferenceRandom(const Clock& clock, std::uint64_t baseSeed) : clock_(clock), baseSeed_(baseSeed) { reseed(); }
  void reseed() {
    std::uint64_t counter = ++reseeds_;
    // splitMix adds to the variable it is given, so the count is passed as a copy and reseeds_
    // itself rises by just 1 a time.
    std::uint64_t mix = baseSeed_ ^ splitMix(counter) ^
                        static_cast<std::uint64_t>(clock_.monotonicNs()) * 0xD1B54A32D192ED03ull;
    for (auto& word : state_) word = splitMix(mix);
  }
  // A bound of 0 or less gives 0 without calling next(), so it uses up no number. The tested class
  // must do the same or the two sequences part.
  int random(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // The top 53 bits, as many as a double holds exactly, times 2^-53: the largest result is 1 -
  // 2^-53, so 1.0 is never reached.
  double real() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  static std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  const Clock& clock_;
  std::uint64_t baseSeed_;
  std::uint64_t reseeds_ = 0;
  std::uint64_t state_[4] = {};
};

// A long run of draws, bounds written out (folded by the compiler) and
// bounds known only at run time, reals and reseeds at moving clock times:
// every number is the reference's.
TEST(RandomTest, LongSequenceEqualsTheReferenceFormula) {
  FrozenClock clock;
  for (const std::uint64_t seed : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFFFFFull}) {
    ClockSeededRandom random(clock, seed);
    ReferenceRandom reference(clock, seed);
    const std::vector<int> bounds = {1, 2, 3, 7, 10, 65, 100, 255, 1000, 46341, 1 << 30, INT_MAX, 0, -5};
    for (int round = 0; round < 20000; ++round) {
      // Values in a braced list are worked out from left to right, so both generators meet these
      // bounds in the same order.
      const int fixed[] = {random.random(65), random.random(26), random.random(27), random.random(9),
                           random.random(15), random.random(36), random.random(2),  random.random(20),
                           random.random(50), random.random(100), random.random(950), random.random(21),
                           random.random(10), random.random(255), random.random(3),  random.random(1)};
      const int expected[] = {reference.random(65), reference.random(26), reference.random(27), reference.random(9),
                              reference.random(15), reference.random(36), reference.random(2),  reference.random(20),
                              reference.random(50), reference.random(100), reference.random(950), reference.random(21),
                              reference.random(10), reference.random(255), reference.random(3),  reference.random(1)};
      for (std::size_t i = 0; i < std::size(fixed); ++i) ASSERT_EQ(fixed[i], expected[i]) << "round " << round;
      const int n = bounds[static_cast<std::size_t>(round) % bounds.size()];
      ASSERT_EQ(random.random(n), reference.random(n)) << "round " << round << ", n " << n;
      ASSERT_EQ(random.randomReal(), reference.real()) << "round " << round;
      if (round % 97 == 0) {
        // Round 0 adds nothing, so that reseed happens at an unchanged time; round 97 adds 6 *
        // 1000003 ns, as 97 % 13 is 6.
        clock.ns += 1000003 * (round % 13);
        random.reseedFromClock();
        reference.reseed();
      }
    }
  }
}

}  // namespace
}  // namespace zorva
