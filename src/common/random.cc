/*
 * Generates random numbers with xoshiro256**, whose four state words are filled by SplitMix64 from
 * the clock, the base seed and the reseed count. The constructor seeds at once, so a new object is
 * ready to draw from.
 */
#include "common/random.h"

#include "common/clock.h"

namespace zorva {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
  // Advances the caller's x, so repeated calls on one variable give a sequence.
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

ClockSeededRandom::ClockSeededRandom(const Clock& clock, std::uint64_t baseSeed)
    : clock_(clock), baseSeed_(baseSeed) {
  reseedFromClock();
}

void ClockSeededRandom::reseedFromClock() {
  // A copy, because splitMix changes its argument and reseeds_ must rise by just one.
  std::uint64_t counter = ++reseeds_;
  std::uint64_t mix = baseSeed_ ^ splitMix(counter) ^
                      static_cast<std::uint64_t>(clock_.monotonicNs()) * 0xD1B54A32D192ED03ull;
  // Four successive outputs differ, so the state cannot be all zero, where xoshiro would stay
  // stuck.
  for (auto& word : state_) word = splitMix(mix);
}

// xoshiro256** step.
std::uint64_t ClockSeededRandom::next() {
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

int ClockSeededRandom::random(int n) {
  if (n <= 0) return 0;
  // 64 random bits folded onto 0..n-1: the bias is below 2^-32, nothing a conversation shows.
  return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

// The top 53 bits fill a double exactly; the largest result is 1 - 2^-53, below 1.
double ClockSeededRandom::randomReal() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace zorva
