#pragma once

#include <cstdint>
#include <deque>

namespace zorva {

// Turns the speaker's on and off moments into sound samples: a square wave
// at the tone's frequency while on, silence while off. Each change is played
// a fixed latency after it happened, so that the sound keeps the program's
// timing exactly: a click of 1 ms becomes 1 ms of tone even though the sound
// card takes its samples in blocks of several ms.
class ToneStream {
 public:
  // rate in samples per second; startNs the moment the first sample stands
  // for, on the clock the changes are timed with.
  ToneStream(int rate, std::int64_t startNs, std::int64_t latencyNs);

  // hertz 0 is off. Changes must come in time order.
  void change(std::int64_t atNs, int hertz);
  // The next frames samples, mono, signed 16 bit.
  void fill(std::int16_t* out, int frames);
  // After the sound card lost samples, the stream restarts at nowNs.
  void restartAt(std::int64_t nowNs);

  // The moment the next sample stands for.
  std::int64_t nextSampleNs() const;
  bool idle() const { return hertz_ == 0 && changes_.empty(); }

 private:
  struct Change {
    std::int64_t atNs;
    int hertz;
  };

  int rate_;
  std::int64_t startNs_;
  std::int64_t latencyNs_;
  std::int64_t framesDone_ = 0;
  std::deque<Change> changes_;
  int hertz_ = 0;
  std::int64_t phase_ = 0;  // through the current period, in hertz-samples: 0 to rate
};

}  // namespace zorva
