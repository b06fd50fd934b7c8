#include "platform/sound_card_speaker.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "common/tone_stream.h"

namespace zorva {

namespace {

constexpr int kRate = 48000;
constexpr unsigned kBufferUs = 10000;
// Every change is played this long after it happened: more than the card's
// buffer, so that a change is known before its samples are written.
constexpr std::int64_t kLatencyNs = 20000000;
// Silence this long lets the card rest until the next tone.
constexpr std::int64_t kRestAfterNs = 300000000;

std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The sound library reports its troubles on standard error, which would
// write over the full screen: they are ours to handle, so say nothing.
void quietErrors(const char*, int, const char*, int, const char*, ...) {}

struct Change {
  std::int64_t atNs;
  int hertz;
};

}  // namespace

struct SoundCardSpeaker::Device {
  snd_pcm_t* pcm = nullptr;
  snd_pcm_uframes_t period = 256;
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Change> pending;  // guarded by mutex
  bool stopping = false;        // guarded by mutex
  std::atomic<bool> failed{false};
  std::thread thread;

  void play();
  void post(int hertz) {
    if (failed) return;
    {
      std::lock_guard lock(mutex);
      pending.push_back({steadyNs(), hertz});
    }
    wake.notify_one();
  }
};

void SoundCardSpeaker::Device::play() {
  ToneStream stream(kRate, steadyNs(), kLatencyNs);
  std::vector<std::int16_t> samples(period);
  std::int64_t silentSinceNs = steadyNs();
  for (;;) {
    {
      std::unique_lock lock(mutex);
      if (stream.idle() && pending.empty() && steadyNs() - silentSinceNs > kRestAfterNs) {
        snd_pcm_drop(pcm);
        wake.wait(lock, [&] { return stopping || !pending.empty(); });
        if (stopping) return;
        snd_pcm_prepare(pcm);
        stream.restartAt(steadyNs());
      }
      if (stopping) return;
      for (const Change& c : pending) stream.change(c.atNs, c.hertz);
      pending.clear();
    }
    // A stream that fell behind the clock (a stall, a lost buffer) starts
    // again at the present, so later changes keep their spacing.
    if (stream.nextSampleNs() + kLatencyNs < steadyNs()) stream.restartAt(steadyNs());
    stream.fill(samples.data(), static_cast<int>(samples.size()));
    if (!stream.idle()) silentSinceNs = steadyNs();
    snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), samples.size());
    if (written < 0) {
      if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) {
        failed = true;  // the device is gone: stay silent from now on
        return;
      }
      stream.restartAt(steadyNs());
    }
  }
}

SoundCardSpeaker::SoundCardSpeaker() {
  snd_lib_error_set_handler(quietErrors);
  snd_pcm_t* pcm = nullptr;
  // Opened without waiting, so that a device held by another program means
  // silence rather than a hang; the player thread then writes blocking.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
  if (snd_pcm_nonblock(pcm, 0) < 0 ||
      snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, kBufferUs) < 0) {
    snd_pcm_close(pcm);
    return;
  }
  auto device = std::make_unique<Device>();
  device->pcm = pcm;
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  if (snd_pcm_get_params(pcm, &buffer, &period) == 0 && period > 0) device->period = period;
  device->thread = std::thread([d = device.get()] { d->play(); });
  device_ = std::move(device);
}

SoundCardSpeaker::~SoundCardSpeaker() {
  if (!device_) return;
  {
    std::lock_guard lock(device_->mutex);
    device_->stopping = true;
  }
  device_->wake.notify_one();
  device_->thread.join();
  snd_pcm_drop(device_->pcm);
  snd_pcm_close(device_->pcm);
}

void SoundCardSpeaker::toneOn(int hertz) {
  if (device_) device_->post(hertz);
}

void SoundCardSpeaker::toneOff() {
  if (device_) device_->post(0);
}

}  // namespace zorva
