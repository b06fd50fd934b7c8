#pragma once

#include <string>
#include <vector>

namespace zorva {

struct ToneEvent;

inline constexpr int kWavRate = 22050;

// The speaker's tones on the virtual clock as a WAV file's bytes: mono,
// 16-bit samples at kWavRate, from time 0 to 100 ms after the last event.
// Each tone is the square wave the sound card plays (the same ToneStream,
// without its latency), silence while the speaker is off. Events must come
// in time order.
std::string wavFromTones(const std::vector<ToneEvent>& tones);

}  // namespace zorva
