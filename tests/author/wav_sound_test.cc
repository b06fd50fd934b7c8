/*
 * Turns lists of tones into WAV bytes and reads them back to check the header, the pitch, the
 * lengths and the silences. A tone is a moment in milliseconds and a frequency that holds until
 * the next entry, with 0 for silence. The sound runs on for 100 ms after the last entry.
 */
#include "author/wav_sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/scripted_console.h"

namespace zorva {
namespace {

// WAV numbers have their lowest byte first, so the loop starts at the last byte: 16 and 0 give 0 *
// 256 + 16 = 16.
std::uint32_t numberAt(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::vector<std::int16_t> samplesOf(const std::string& wav) {
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at + 1 < wav.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(numberAt(wav, at, 2)));
  return samples;
}

// The samples from ms to ms: those whose moment is at or after fromMs and before toMs.
std::vector<std::int16_t> stretch(const std::vector<std::int16_t>& samples, int fromMs, int toMs) {
  // Adding 999 rounds up to the first sample at or after the moment: at a rate of 22050, 10 ms is
  // 220.5 samples and gives 221.
  auto first = [](int ms) { return (ms * kWavRate + 999) / 1000; };
  return {samples.begin() + first(fromMs), samples.begin() + first(toMs)};
}

int signChanges(const std::vector<std::int16_t>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) changes += (samples[i] > 0) != (samples[i - 1] > 0);
  return changes;
}

bool silent(const std::vector<std::int16_t>& samples) {
  for (std::int16_t s : samples)
    if (s != 0) return false;
  return true;
}

TEST(WavSoundTest, AHeaderForMonoSixteenBitSound) {
  const std::string wav = wavFromTones({{10, 1000}, {30, 0}});
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // The size field of RIFF leaves out itself and the four letters before it, hence 8 less than the
  // file.
  EXPECT_EQ(numberAt(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(numberAt(wav, 20, 2), 1u) << "PCM";
  EXPECT_EQ(numberAt(wav, 22, 2), 1u) << "mono";
  EXPECT_EQ(numberAt(wav, 24, 4), static_cast<std::uint32_t>(kWavRate));
  EXPECT_EQ(numberAt(wav, 34, 2), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(numberAt(wav, 40, 4), wav.size() - 44);
  EXPECT_EQ(samplesOf(wav).size(), static_cast<std::size_t>(130 * kWavRate / 1000)) << "100 ms after the last";
}

TEST(WavSoundTest, TonesAtTheirPitchForTheirLengthWithSilenceBetween) {
  const std::vector<std::int16_t> samples = samplesOf(wavFromTones({{10, 1000}, {30, 0}, {50, 500}, {70, 0}}));
  EXPECT_TRUE(silent(stretch(samples, 0, 10)));
  // 20 ms at 1000 Hz: 20 periods of a square wave, two sign changes each.
  const std::vector<std::int16_t> high = stretch(samples, 10, 30);
  // Changes are counted between neighbours within the stretch, so one at its edge may be missed.
  EXPECT_NEAR(signChanges(high), 40, 1);
  for (std::int16_t s : high) EXPECT_NE(s, 0);
  EXPECT_TRUE(silent(stretch(samples, 30, 50)));
  EXPECT_NEAR(signChanges(stretch(samples, 50, 70)), 20, 1) << "500 Hz";
  EXPECT_TRUE(silent(stretch(samples, 70, 120)));
}

TEST(WavSoundTest, NoTonesGiveAShortSilence) {
  const std::vector<std::int16_t> samples = samplesOf(wavFromTones({}));
  // With no entry just the closing 100 ms remain, a tenth of the samples of one second.
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(kWavRate / 10));
  EXPECT_TRUE(silent(samples));
}

}  // namespace
}  // namespace zorva
