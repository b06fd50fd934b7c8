#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zorva {

class ToneStream;

// The PC speaker played through the page's Web Audio: the page pulls sound
// samples (a square wave while a tone is on, silence while off) from the
// same tone stream as the sound card's, each change timed on the program's
// timeline and played a fixed latency after it. Until the page starts its
// audio (browsers allow that only after a key press or a click) every tone
// is dropped; the page's mute switch silences what it pulls.
class WebSpeaker {
 public:
  WebSpeaker();
  ~WebSpeaker();
  WebSpeaker(const WebSpeaker&) = delete;
  WebSpeaker& operator=(const WebSpeaker&) = delete;

  // hertz 0 is off; atMs on the page's clock, rising.
  void change(double atMs, int hertz);

  // Called by the page: its audio runs at rate samples a second, from now.
  void start(int rate, double nowMs);
  // The next frames samples in [-1, 1], for the page to play; null before
  // start. The stream restarts at nowMs when the page fell behind.
  const float* fill(int frames, double nowMs);

 private:
  std::unique_ptr<ToneStream> stream_;
  std::vector<std::int16_t> samples_;
  std::vector<float> out_;
};

}  // namespace zorva
