/*
 * Adds each wait to one running deadline: without a tone, 1 ms waits asked for at 0 and 1.4 ms end
 * at 1 and 2 ms.
 */
#include "terminal/pacer.h"

#include <algorithm>

namespace zorva {

std::int64_t Pacer::endOfWait(int ms, std::int64_t now, bool toneSounding) {
  if (!running_ || now - deadline_ > kMostBehindNs) deadline_ = now;
  running_ = true;
  const std::int64_t length = static_cast<std::int64_t>(std::max(ms, 0)) * 1'000'000;
  deadline_ += length;
  return toneSounding ? std::max(deadline_, now + length) : deadline_;
}

}  // namespace zorva
