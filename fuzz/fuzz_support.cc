/*
 * Turns fuzzer input into bounded draws, falling back on a sequence held in the object once the
 * input is used up, so equal inputs replay equally.
 */
#include "fuzz_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "knowledge/data_file_parser.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

class QuietListener final : public DataFileListener {
 public:
  void invalidRecord(int, const ShortText&) override {}
  void replyBeforeFirstKey(int, const ShortText&) override {}
  void groupTextBeforeFirstKey(int, char, const ShortText&) override {}
};

}  // namespace

std::uint32_t FuzzedRandom::spareDraw() {
  spare_ ^= spare_ << 13;
  spare_ ^= spare_ >> 17;
  spare_ ^= spare_ << 5;
  return spare_;
}

int FuzzedRandom::drawn(int n) {
  // Keeps a zero out of the modulus and an inverted range out of the provider; no input is
  // consumed.
  if (n <= 0) return 0;
  if (data_.remaining_bytes() == 0) return static_cast<int>(spareDraw() % static_cast<std::uint32_t>(n));
  return data_.ConsumeIntegralInRange(0, n - 1);
}

double FuzzedRandom::drawnReal() {
  // The largest draw, 4294967295, still gives less than 1.
  if (data_.remaining_bytes() == 0) return spareDraw() / 4294967296.0;
  const double p = data_.ConsumeProbability<double>();
  // The provider can return exactly 1.0, which becomes the nearest double below.
  return p < 1.0 ? p : std::nextafter(1.0, 0.0);
}

void require(bool condition, std::string_view what) {
  if (condition) return;
  // The precision bounds the print, as a string_view need not end in a zero.
  std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void parseQuietly(std::string_view bytes, KnowledgeBase& kb) {
  QuietListener listener;
  (void)parseDataFile(bytes, kb, listener);
}

}  // namespace zorva
