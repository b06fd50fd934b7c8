/*
 * Records each draw before looking for its answer: first the script, then, for integers, the
 * answer pinned to that n, then the default. With none of these the test fails, yet a value is
 * still returned.
 */
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorva {

int ScriptedRandom::drawn(int n) {
  draws_.push_back("random(" + std::to_string(n) + ")");
  int answer;
  if (!ints_.empty()) {
    answer = ints_.front();
    ints_.pop_front();
  } else if (const auto pinned = answersFor_.find(n); pinned != answersFor_.end()) {
    answer = pinned->second;
  } else if (hasDefault_) {
    // A default of 5 answers random(3) with 2, and random(0) with 0.
    answer = std::min(defaultInt_, std::max(n - 1, 0));
  } else {
    ADD_FAILURE() << "unscripted draw random(" << n << ")";
    return 0;
  }
  EXPECT_TRUE(n <= 0 ? answer == 0 : answer >= 0 && answer < n)
      << "scripted answer " << answer << " out of range for random(" << n << ")";
  return answer;
}

double ScriptedRandom::drawnReal() {
  draws_.push_back("real");
  if (!reals_.empty()) {
    double answer = reals_.front();
    reals_.pop_front();
    return answer;
  }
  if (!hasDefault_) ADD_FAILURE() << "unscripted random real";
  return defaultReal_;
}

}  // namespace zorva
