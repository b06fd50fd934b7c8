#include "author/wav_sound.h"

#include <cstdint>

#include "common/tone_stream.h"
#include "console/scripted_console.h"

namespace zorva {

namespace {

constexpr std::int64_t kTailMs = 100;
constexpr std::int64_t kNsPerMs = 1000000;

// WAV numbers are little-endian whatever the machine.
void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string wavFromTones(const std::vector<ToneEvent>& tones) {
  const std::int64_t endMs = (tones.empty() ? 0 : tones.back().atMs) + kTailMs;
  const auto frames = static_cast<std::uint32_t>(endMs * kWavRate / 1000);
  ToneStream stream(kWavRate, 0, 0);
  for (const ToneEvent& tone : tones) stream.change(tone.atMs * kNsPerMs, tone.hertz);
  std::vector<std::int16_t> samples(frames);
  stream.fill(samples.data(), static_cast<int>(frames));

  const std::uint32_t dataBytes = frames * 2;
  std::string out = "RIFF";
  put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);            // the size of the format chunk
  put(out, 1, 2);             // PCM
  put(out, 1, 2);             // one channel
  put(out, kWavRate, 4);      // samples per second
  put(out, kWavRate * 2, 4);  // bytes per second
  put(out, 2, 2);             // bytes per frame
  put(out, 16, 2);            // bits per sample
  out += "data";
  put(out, dataBytes, 4);
  for (std::int16_t sample : samples) put(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

}  // namespace zorva
