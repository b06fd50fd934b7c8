#pragma once

#include <cstdint>

namespace zorva {

class Clock;

// The xoshiro256** generator behind the program's draws. Its step is
// inline, so that a draw is made where it is asked for, and a bound known
// where it is asked for folds with the compiler's multiply and shift
// instead of a division.
class Xoshiro256 {
 public:
  // Fills the state from a mix of seed bits (splitmix64).
  void seed(std::uint64_t mix);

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
  // 64 random bits folded onto 0..n-1: the bias is below 2^-32, nothing a
  // conversation shows. 0 when n is 0 or less, with no step taken.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // The top 53 bits as a real in [0, 1).
  double real() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t state_[4] = {};
};

// The program's one random source. The program's own source draws from the
// generator without a virtual call; a stand-in (a test's script, a fuzzer's
// bytes) answers through drawn and drawnReal.
class Random {
 public:
  virtual ~Random() = default;
  // An integer uniform in 0 to n - 1; 0 when n is 0 or less.
  int random(int n) { return generated_ ? generator_.below(n) : drawn(n); }
  // A real uniform in [0, 1).
  double randomReal() { return generated_ ? generator_.real() : drawnReal(); }
  // Starts a new sequence from the clock.
  virtual void reseedFromClock() = 0;

 protected:
  Random() = default;
  // For the source that draws from generator() alone.
  struct FromGenerator {};
  explicit Random(FromGenerator) : generated_(true) {}
  Xoshiro256& generator() { return generator_; }

  // A stand-in's answers; never asked of a source built FromGenerator.
  virtual int drawn(int n) = 0;
  virtual double drawnReal() = 0;

 private:
  bool generated_ = false;
  Xoshiro256 generator_;
};

// Reseeds from the clock's high-resolution reading mixed through a hash with
// a base seed and a count of reseeds, so that two reseeds at the same instant
// still differ, and a virtual clock with a fixed base seed repeats exactly.
class ClockSeededRandom final : public Random {
 public:
  explicit ClockSeededRandom(const Clock& clock, std::uint64_t baseSeed = 0);

  void reseedFromClock() override;

 private:
  int drawn(int n) override { return generator().below(n); }
  double drawnReal() override { return generator().real(); }

  const Clock& clock_;
  std::uint64_t baseSeed_;
  std::uint64_t reseeds_ = 0;
};

}  // namespace zorva
