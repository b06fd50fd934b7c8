/*
 * Turns a base seed, a clock reading and a reseed count into the generator's state through
 * splitmix64.
 */
#include "common/random.h"

#include "common/clock.h"

namespace zorva {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Xoshiro256::seed(std::uint64_t mix) {
  // splitMix moves mix on each time, so the four words differ and cannot all be zero, a state
  // xoshiro never leaves.
  for (auto& word : state_) word = splitMix(mix);
}

ClockSeededRandom::ClockSeededRandom(const Clock& clock, std::uint64_t baseSeed)
    : Random(FromGenerator{}), clock_(clock), baseSeed_(baseSeed) {
  reseedFromClock();
}

void ClockSeededRandom::reseedFromClock() {
  std::uint64_t counter = ++reseeds_;
  generator().seed(baseSeed_ ^ splitMix(counter) ^
                   static_cast<std::uint64_t>(clock_.monotonicNs()) * 0xD1B54A32D192ED03ull);
}

}  // namespace zorva
