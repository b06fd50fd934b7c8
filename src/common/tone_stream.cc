#include "common/tone_stream.h"

namespace zorva {

namespace {

constexpr std::int16_t kAmplitude = 6000;  // a quarter of full scale: clicks, not blasts

}  // namespace

ToneStream::ToneStream(int rate, std::int64_t startNs, std::int64_t latencyNs)
    : rate_(rate), startNs_(startNs), latencyNs_(latencyNs) {}

void ToneStream::change(std::int64_t atNs, int hertz) {
  changes_.push_back({atNs + latencyNs_, hertz < 0 ? 0 : hertz});
}

std::int64_t ToneStream::nextSampleNs() const {
  return startNs_ + framesDone_ * 1000000000LL / rate_;
}

void ToneStream::fill(std::int16_t* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const std::int64_t t = nextSampleNs();
    while (!changes_.empty() && changes_.front().atNs <= t) {
      if (hertz_ == 0) phase_ = 0;  // every tone starts with its high half
      hertz_ = changes_.front().hertz;
      changes_.pop_front();
    }
    if (hertz_ > 0 && hertz_ * 2 <= rate_) {
      out[i] = 2 * phase_ < rate_ ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
      phase_ += hertz_;
      if (phase_ >= rate_) phase_ -= rate_;
    } else {
      out[i] = 0;  // off, or too high a tone for the rate
    }
    ++framesDone_;
  }
}

void ToneStream::restartAt(std::int64_t nowNs) {
  startNs_ = nowNs;
  framesDone_ = 0;
}

}  // namespace zorva
