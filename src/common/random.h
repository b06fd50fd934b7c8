#pragma once

#include <cstdint>

namespace zorva {

class Clock;

// The program's one random source.
class Random {
 public:
  virtual ~Random() = default;
  // An integer uniform in 0 to n - 1; 0 when n is 0 or less.
  virtual int random(int n) = 0;
  // A real uniform in [0, 1).
  virtual double randomReal() = 0;
  // Starts a new sequence from the clock.
  virtual void reseedFromClock() = 0;
};

// Reseeds from the clock's high-resolution reading mixed through a hash with
// a base seed and a count of reseeds, so that two reseeds at the same instant
// still differ, and a virtual clock with a fixed base seed repeats exactly.
class ClockSeededRandom final : public Random {
 public:
  explicit ClockSeededRandom(const Clock& clock, std::uint64_t baseSeed = 0);

  int random(int n) override;
  double randomReal() override;
  void reseedFromClock() override;

 private:
  std::uint64_t next();

  const Clock& clock_;
  std::uint64_t baseSeed_;
  std::uint64_t reseeds_ = 0;
  std::uint64_t state_[4] = {};
};

}  // namespace zorva
