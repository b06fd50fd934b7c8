#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "console/screen_console.h"
#include "terminal/pacer.h"

namespace zorva {

class SteppingClock;
class WebSpeaker;

// The console in a web page: the Screen model handed to the page's canvas
// whenever the program is about to wait, keys taken from what the page
// received (decoded as a terminal's input), tones to the page's audio.
//
// The program's waits are real waits of the page (the program is suspended
// and the page goes on), kept on the program's own pace (Pacer), on whose
// deadlines the tones are timed too.
//
// With a virtual clock (the page's test mode) the delays only move that
// clock on, and a poll for a key (keyWaiting) waits until the page has one,
// as a patient who answers at once: a run is then fixed by its seed, its
// date and its keys.
class WebConsole final : public ScreenConsole {
 public:
  // The speaker must outlive the console; virtualClock may be null.
  WebConsole(WebSpeaker& speaker, SteppingClock* virtualClock);

  int nextKey() override;
  bool keyWaiting() override;
  void delayMs(int ms) override;
  void toneOn(int hertz) override;
  void toneOff() override;

  // Hands the page what it does not show yet.
  void flush();

 protected:
  void ringBell() override;

 private:
  // Moves what the page received into keys_; true when a key is there.
  bool takeInput();
  void waitForKey();

  WebSpeaker& speaker_;
  SteppingClock* virtualClock_;
  std::deque<int> keys_;
  std::uint64_t shownGeneration_ = ~std::uint64_t{0};
  Pacer pacer_;
  std::array<std::uint32_t, kScreenColumns * kScreenRows> glyphs_{};
  std::array<std::uint8_t, kScreenColumns * kScreenRows> attributes_{};
};

}  // namespace zorva
