#pragma once

#include <cstdint>
#include <string_view>

#include "common/random.h"

class FuzzedDataProvider;

namespace zorva {

struct KnowledgeBase;

// A random source whose every draw is taken from the fuzzer's input, so
// that the fuzzer steers the chances too (the previous line answered, the
// reply chosen, a topic remembered). When the input runs out the draws come
// from a fixed sequence: were they all 0, every one-in-n event ("random(65)
// == 0": a mistyped letter) would happen at every chance, and each input
// would take the slowest path through the code.
class FuzzedRandom final : public Random {
 public:
  explicit FuzzedRandom(FuzzedDataProvider& data) : data_(data) {}

  void reseedFromClock() override {}

 private:
  int drawn(int n) override;
  double drawnReal() override;  // in [0, 1), as the contract says
  std::uint32_t spareDraw();

  FuzzedDataProvider& data_;
  std::uint32_t spare_ = 2463534242u;  // any non-zero start of the xorshift
};

// Stops the run with a message when an invariant does not hold: libFuzzer
// keeps the input that did it.
void require(bool condition, std::string_view what);

// Parses data-file text into kb, ignoring every remark of the parse.
void parseQuietly(std::string_view bytes, KnowledgeBase& kb);

}  // namespace zorva
