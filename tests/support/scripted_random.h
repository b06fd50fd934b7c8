#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/random.h"

namespace zorva {

// A random source for tests: answers draws from a script and records every
// draw, so that the order of draws is tested, not assumed. A draw with an
// empty script fails the test loudly unless a default answer is set.
//
//   ScriptedRandom random;
//   random.willDraw({2, 0});        // random(n) answers 2, then 0
//   random.willDrawReal({0.9});     // randomReal answers 0.9
//   random.whenDrawing(28, 0);      // every other random(28) answers 0
//   ... random.draws() == {"random(46)", "random(2)", "real", "reseed"}
class ScriptedRandom final : public Random {
 public:
  void willDraw(std::initializer_list<int> answers) { ints_.insert(ints_.end(), answers); }
  void willDrawReal(std::initializer_list<double> answers) { reals_.insert(reals_.end(), answers); }
  // Answer every unscripted random(n) with min(answer, n - 1), and every
  // unscripted real with realAnswer, instead of failing.
  void byDefault(int answer, double realAnswer = 0.5) {
    hasDefault_ = true;
    defaultInt_ = answer;
    defaultReal_ = realAnswer;
  }

  // Answer every unscripted random(n) of this n with answer, before the
  // default: a chance of the program can be pinned in a long run of draws.
  void whenDrawing(int n, int answer) { answersFor_[n] = answer; }

  void reseedFromClock() override { draws_.push_back("reseed"); }

  const std::vector<std::string>& draws() const { return draws_; }
  void forgetDraws() { draws_.clear(); }
  bool scriptUsedUp() const { return ints_.empty() && reals_.empty(); }

 private:
  int drawn(int n) override;
  double drawnReal() override;

  std::deque<int> ints_;
  std::deque<double> reals_;
  std::map<int, int> answersFor_;
  std::vector<std::string> draws_;
  bool hasDefault_ = false;
  int defaultInt_ = 0;
  double defaultReal_ = 0.5;
};

}  // namespace zorva
