/*
 * Checks ToneStream, which turns timed tone changes into audio samples. A change is heard its own
 * time plus the latency later, and each fill continues where the last one ended. Times are in
 * nanoseconds, and the tests count nonzero samples to measure how long a tone sounds.
 */
#include "common/tone_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorva {
namespace {

constexpr int kRate = 48000;
// One millisecond in nanoseconds; at 48000 samples per second it spans 48 samples.
constexpr std::int64_t kMs = 1000000;

std::vector<std::int16_t> play(ToneStream& stream, int frames) {
  std::vector<std::int16_t> samples(frames);
  stream.fill(samples.data(), frames);
  return samples;
}

int sounding(const std::vector<std::int16_t>& samples) {
  int n = 0;
  for (auto s : samples) n += s != 0;
  return n;
}

TEST(ToneStreamTest, AClickKeepsItsLengthAndComesALatencyLater) {
  ToneStream stream(kRate, 0, 20 * kMs);
  stream.change(5 * kMs, 440);  // on at 5 ms, off at 6 ms
  stream.change(6 * kMs, 0);
  const auto samples = play(stream, kRate / 10);  // 100 ms
  EXPECT_EQ(sounding(samples), 48) << "1 ms at 48 kHz";
  // The tone starts at 5 + 20 = 25 ms, which is sample 1200, and ends at 26 ms, sample 1248. The
  // samples on both sides of the start pin it to one sample.
  EXPECT_EQ(samples[25 * 48 - 1], 0);
  EXPECT_NE(samples[25 * 48], 0) << "heard at 5 ms + 20 ms";
  EXPECT_EQ(samples[26 * 48], 0);
  EXPECT_TRUE(stream.idle());
}

TEST(ToneStreamTest, ASquareWaveAtTheTone) {
  ToneStream stream(kRate, 0, 0);
  stream.change(0, 1000);
  const auto samples = play(stream, 96);  // two periods of 48 samples
  // At 1000 Hz a period takes 48 samples, the first 24 of them above zero.
  for (int i = 0; i < 96; ++i) EXPECT_EQ(samples[i] > 0, i % 48 < 24) << i;
  EXPECT_FALSE(stream.idle());
  stream.change(2 * kMs, 0);
  EXPECT_EQ(sounding(play(stream, 48)), 0);
}

TEST(ToneStreamTest, ChangesSpreadOverBlocksAndARestart) {
  ToneStream stream(kRate, 1000 * kMs, 10 * kMs);
  EXPECT_EQ(stream.nextSampleNs(), 1000 * kMs);
  stream.change(991 * kMs, 2000);  // heard from 1001 ms
  stream.change(993 * kMs, 0);     // for 2 ms
  int total = 0;
  // The ten blocks cover 160 samples, or 3.3 ms from 1000 ms. The tone runs from 1001 to 1003 ms,
  // samples 48 to 143, so it crosses several blocks and must still add up to 96.
  for (int block = 0; block < 10; ++block) total += sounding(play(stream, 16));
  EXPECT_EQ(total, 96);
  stream.restartAt(5000 * kMs);
  EXPECT_EQ(stream.nextSampleNs(), 5000 * kMs);
  stream.change(4990 * kMs, -5);  // a negative tone is off
  EXPECT_EQ(sounding(play(stream, 48)), 0);
  EXPECT_TRUE(stream.idle());
}

TEST(ToneStreamTest, ToneTooHighForTheRateIsSilent) {
  ToneStream stream(8000, 0, 0);
  // 5000 Hz lies above half of the 8000 Hz rate, so the samples can't carry it.
  stream.change(0, 5000);
  EXPECT_EQ(sounding(play(stream, 100)), 0);
}

}  // namespace
}  // namespace zorva
