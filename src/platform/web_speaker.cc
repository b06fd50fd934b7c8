#include "platform/web_speaker.h"

#include <emscripten.h>

#include "platform/tone_stream.h"

namespace zorva {

namespace {

// A change is played this long after the program made it: more than one of
// the page's sound blocks, so that a block never misses a change made while
// it was being played.
constexpr double kLatencyMs = 90;

constexpr std::int64_t toNs(double ms) { return static_cast<std::int64_t>(ms * 1e6); }

// The page pulls samples through the exported functions below; there is one
// speaker per page.
WebSpeaker* pageSpeaker = nullptr;

}  // namespace

WebSpeaker::WebSpeaker() { pageSpeaker = this; }

WebSpeaker::~WebSpeaker() {
  if (pageSpeaker == this) pageSpeaker = nullptr;
}

void WebSpeaker::change(double atMs, int hertz) {
  if (stream_) stream_->change(toNs(atMs), hertz);
}

void WebSpeaker::start(int rate, double nowMs) {
  stream_ = std::make_unique<ToneStream>(rate, toNs(nowMs), toNs(kLatencyMs));
}

const float* WebSpeaker::fill(int frames, double nowMs) {
  if (!stream_ || frames <= 0) return nullptr;
  if (stream_->nextSampleNs() + toNs(kLatencyMs) < toNs(nowMs)) stream_->restartAt(toNs(nowMs));
  samples_.resize(frames);
  out_.resize(frames);
  stream_->fill(samples_.data(), frames);
  for (int i = 0; i < frames; ++i) out_[i] = samples_[i] / 32768.0f;
  return out_.data();
}

}  // namespace zorva

extern "C" {

// 1 once the speaker plays at the page's rate; 0 while the program has none yet.
EMSCRIPTEN_KEEPALIVE int zorvaStartAudio(int rate) {
  if (!zorva::pageSpeaker) return 0;
  zorva::pageSpeaker->start(rate, emscripten_get_now());
  return 1;
}

EMSCRIPTEN_KEEPALIVE const float* zorvaFillAudio(int frames) {
  return zorva::pageSpeaker ? zorva::pageSpeaker->fill(frames, emscripten_get_now()) : nullptr;
}

}  // extern "C"
