/*
 * Feeds a program scripted keys and records its delays and tones. nextKey and keyWaiting share one
 * queue, and both let the idle callback refill it before they give up. Tones are stamped with the
 * SteppingClock's elapsed milliseconds, which delayMs moves on.
 */
#include "console/scripted_console.h"

#include <stdexcept>

#include "common/stepping_clock.h"

namespace zorva {

ScriptedConsole::ScriptedConsole(SteppingClock& clock) : clock_(clock) {}

void ScriptedConsole::typeKeys(std::string_view keys) {
  for (const char c : keys) keys_.push_back(static_cast<unsigned char>(c));
}

void ScriptedConsole::pressKey(int code) { keys_.push_back(code); }

void ScriptedConsole::pressScanKey(int scanCode) {
  keys_.push_back(0);
  keys_.push_back(scanCode);
}

int ScriptedConsole::nextKey() {
  if (keys_.empty() && idle_) idle_(*this);
  if (keys_.empty()) {
    throw std::logic_error("no key scripted: the program waits for a key\n" + screenText());
  }
  emptyPolls_ = 0;
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

bool ScriptedConsole::keyWaiting() {
  if (keys_.empty() && idle_) idle_(*this);
  if (!keys_.empty()) {
    emptyPolls_ = 0;
    return true;
  }
  // With a limit of 3, the fourth empty poll in a row throws.
  if (++emptyPolls_ > pollLimit_) {
    throw std::logic_error("no key scripted: the program polls for a key\n" + screenText());
  }
  return false;
}

void ScriptedConsole::delayMs(int ms) {
  // Zero and negative delays are counted too.
  ++delayCount_;
  if (ms <= 0) return;
  delayedMs_ += ms;
  clock_.sleepMs(ms);
}

void ScriptedConsole::toneOn(int hertz) { tones_.push_back({nowMs(), hertz}); }

void ScriptedConsole::toneOff() { tones_.push_back({nowMs(), 0}); }

std::int64_t ScriptedConsole::nowMs() const { return clock_.elapsedMs(); }

std::string ScriptedConsole::rowText(int row) const {
  std::string text = screen().rowText(row);
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole row is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string ScriptedConsole::screenText() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += rowText(row) + '\n';
  return text;
}

void ScriptedConsole::forgetRecords() {
  // Queued keys, the clock and the empty-poll count are kept.
  tones_.clear();
  delayCount_ = 0;
  delayedMs_ = 0;
  bells_ = 0;
  spins_ = 0;
}

}  // namespace zorva
