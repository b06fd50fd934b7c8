#pragma once

#include <string_view>

#include "common/random.h"

class FuzzedDataProvider;

namespace zorva {

struct KnowledgeBase;

// A random source whose every draw is taken from the fuzzer's input, so
// that the fuzzer steers the chances too (the previous line answered, the
// reply chosen, a topic remembered). When the input runs out every draw is 0.
class FuzzedRandom final : public Random {
 public:
  explicit FuzzedRandom(FuzzedDataProvider& data) : data_(data) {}

  int random(int n) override;
  double randomReal() override;  // in [0, 1), as the contract says
  void reseedFromClock() override {}

 private:
  FuzzedDataProvider& data_;
};

// Stops the run with a message when an invariant does not hold: libFuzzer
// keeps the input that did it.
void require(bool condition, std::string_view what);

// Parses data-file text into kb, ignoring every remark of the parse.
void parseQuietly(std::string_view bytes, KnowledgeBase& kb);

}  // namespace zorva
