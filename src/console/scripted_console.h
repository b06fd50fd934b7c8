#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_console.h"

namespace zorva {

class SteppingClock;

// A speaker event: at a virtual time, a tone of some hertz, or 0 for off.
struct ToneEvent {
  std::int64_t atMs;
  int hertz;
  bool operator==(const ToneEvent&) const = default;
};

// The console of the tests and of the author's tool: keys come from a
// script, delays only move a SteppingClock on, tones are recorded, and the
// screen is the Screen model, read back as text.
//
//   SteppingClock clock(DateTime{2000, 5, 21});
//   ScriptedConsole console(clock);
//   console.typeKeys("dan\r");
//   console.pressScanKey(72);           // Up: 0, then 72
//   ... console.rowText(3) == " > I AM SAD"
//
// When the script is empty, nextKey and keyWaiting call the idle callback,
// which may look at the screen and script more keys. nextKey with still no
// key throws std::logic_error ("no key scripted"). keyWaiting is true only
// when a key is queued; a program polling an empty script for too long (the
// poll limit, in consecutive empty polls) throws the same way, so that a
// forgotten key fails a test instead of hanging it.
class ScriptedConsole final : public ScreenConsole {
 public:
  using Idle = std::function<void(ScriptedConsole&)>;

  explicit ScriptedConsole(SteppingClock& clock);

  // Each byte of keys is one key, as a terminal delivers it: "\r" is Enter.
  void typeKeys(std::string_view keys);
  void pressKey(int code);
  // A key with no character: 0, then its scan code.
  void pressScanKey(int scanCode);
  void setIdle(Idle idle) { idle_ = std::move(idle); }
  void setPollLimit(std::int64_t polls) { pollLimit_ = polls; }
  std::size_t keysLeft() const { return keys_.size(); }

  int nextKey() override;
  bool keyWaiting() override;
  void delayMs(int ms) override;
  // Only counted: virtual time does not pass while the processor spins.
  void busyWait(int spins) override { spins_ += spins; }
  void toneOn(int hertz) override;
  void toneOff() override;
  // True unless set otherwise: tests read the screen as a patient sees it.
  bool showsFrames() const override { return showsFrames_; }
  void setShowsFrames(bool shows) { showsFrames_ = shows; }

  // The 25 screen rows, trailing blanks cut, each followed by '\n'.
  std::string screenText() const;
  // One screen row (1-based) as CP437 bytes, trailing blanks cut.
  std::string rowText(int row) const;

  const std::vector<ToneEvent>& tones() const { return tones_; }
  std::int64_t delayCount() const { return delayCount_; }
  std::int64_t delayedMs() const { return delayedMs_; }
  std::int64_t bells() const { return bells_; }
  std::int64_t spins() const { return spins_; }
  void forgetRecords();

 protected:
  void ringBell() override { ++bells_; }

 private:
  std::int64_t nowMs() const;

  SteppingClock& clock_;
  std::deque<int> keys_;
  Idle idle_;
  std::int64_t pollLimit_ = 1000000;
  std::int64_t emptyPolls_ = 0;
  std::vector<ToneEvent> tones_;
  std::int64_t delayCount_ = 0;
  std::int64_t delayedMs_ = 0;
  std::int64_t bells_ = 0;
  std::int64_t spins_ = 0;
  bool showsFrames_ = true;
};

}  // namespace zorva
