#include "platform/sound_card_speaker.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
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
// A device that takes longer to open is given up: the program is silent.
constexpr std::int64_t kOpenDeadlineNs = 1000000000;
// How long the end of the program waits for the thread to close the device.
constexpr auto kCloseGrace = std::chrono::milliseconds(200);
// A call into the sound library that has not returned after this long is
// stuck (a write normally waits at most one buffer, 10 ms): the end does not
// wait for it at all.
constexpr std::int64_t kStuckAfterNs = 50000000;
// How often the end looks again whether the thread got stuck meanwhile.
constexpr auto kCloseLook = std::chrono::milliseconds(10);
// Changes waiting for a thread stuck in a write: past this many, only the
// newest is kept (the stream starts again at the present anyway).
constexpr std::size_t kPendingLimit = 1024;

std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The sound library reports its troubles on standard error, which would
// write over the full screen: they are ours to handle, so say nothing.
void quietErrors(const char*, int, const char*, int, const char*, ...) {}

// The program's signals are for the main thread, whose waits they cut
// short: the sound thread is started with them blocked (it inherits the
// mask); only a crash of that thread is its own.
sigset_t signalsOfTheMainThread() {
  sigset_t signals;
  sigfillset(&signals);
  for (const int crash : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&signals, crash);
  return signals;
}

struct Change {
  std::int64_t atNs;
  int hertz;
};

}  // namespace

struct SoundCardSpeaker::Device {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable done;
  std::vector<Change> pending;  // guarded by mutex
  bool stopping = false;        // guarded by mutex
  bool finished = false;        // guarded by mutex: the thread is done with the device
  std::atomic<bool> playing{false};
  // When the thread entered the sound library's open or write it is in now;
  // 0 when it is in none.
  std::atomic<std::int64_t> callSinceNs{0};

  // The thread: opens, plays until stopping, closes. No sound library call
  // is made while holding the mutex, so a device that blocks never holds
  // the program.
  void run();
  void play(snd_pcm_t* pcm, snd_pcm_uframes_t period);
  void post(int hertz);
  bool stopRequested() {
    std::lock_guard lock(mutex);
    return stopping;
  }
  bool stuck() const {
    const std::int64_t since = callSinceNs;
    return since != 0 && steadyNs() - since > kStuckAfterNs;
  }
};

void SoundCardSpeaker::Device::post(int hertz) {
  if (!playing) return;
  {
    std::lock_guard lock(mutex);
    if (pending.size() >= kPendingLimit) pending.clear();
    pending.push_back({steadyNs(), hertz});
  }
  wake.notify_one();
}

void SoundCardSpeaker::Device::run() {
  const std::int64_t startNs = steadyNs();
  snd_pcm_t* pcm = nullptr;
  callSinceNs = startNs;
  // Opened without waiting, so that a device held by another program means
  // silence; the writes then block, here only. (A device that blocks even
  // so, a file plugin on a FIFO nobody reads, holds only this thread.)
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0) {
    snd_pcm_uframes_t buffer = 0;
    snd_pcm_uframes_t period = 0;
    const bool ready =
        snd_pcm_nonblock(pcm, 0) == 0 &&
        snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, kBufferUs) == 0 &&
        snd_pcm_get_params(pcm, &buffer, &period) == 0;
    callSinceNs = 0;
    if (ready && steadyNs() - startNs <= kOpenDeadlineNs && !stopRequested()) {
      playing = true;
      play(pcm, period > 0 ? period : 256);
      playing = false;
      snd_pcm_drop(pcm);
    }
    snd_pcm_close(pcm);
  }
  callSinceNs = 0;
  {
    std::lock_guard lock(mutex);
    finished = true;
  }
  done.notify_all();
}

void SoundCardSpeaker::Device::play(snd_pcm_t* pcm, snd_pcm_uframes_t period) {
  ToneStream stream(kRate, steadyNs(), kLatencyNs);
  std::vector<std::int16_t> samples(period);
  std::vector<Change> changes;
  std::int64_t silentSinceNs = steadyNs();
  for (;;) {
    bool rest = false;
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
      rest = stream.idle() && pending.empty() && steadyNs() - silentSinceNs > kRestAfterNs;
      changes.swap(pending);
    }
    if (rest) {
      snd_pcm_drop(pcm);
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !pending.empty(); });
        if (stopping) return;
      }
      snd_pcm_prepare(pcm);
      stream.restartAt(steadyNs());
      continue;
    }
    for (const Change& c : changes) stream.change(c.atNs, c.hertz);
    changes.clear();
    // A stream that fell behind the clock (a stall, a lost buffer) starts
    // again at the present, so later changes keep their spacing.
    if (stream.nextSampleNs() + kLatencyNs < steadyNs()) stream.restartAt(steadyNs());
    stream.fill(samples.data(), static_cast<int>(samples.size()));
    if (!stream.idle()) silentSinceNs = steadyNs();
    callSinceNs = steadyNs();
    const snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), samples.size());
    callSinceNs = 0;
    if (written < 0) {
      if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) return;  // the device is gone: silence
      stream.restartAt(steadyNs());
    }
  }
}

SoundCardSpeaker::SoundCardSpeaker() : device_(std::make_shared<Device>()) {
  snd_lib_error_set_handler(quietErrors);
  const sigset_t blocked = signalsOfTheMainThread();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  try {
    std::thread([device = device_] { device->run(); }).detach();
  } catch (const std::system_error&) {
    device_->finished = true;  // no thread: no sound
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

SoundCardSpeaker::~SoundCardSpeaker() {
  std::unique_lock lock(device_->mutex);
  device_->stopping = true;
  device_->wake.notify_one();
  // A thread stuck opening the device or in a write is not waited for: it
  // keeps its share of the device and ends with the process.
  const auto until = std::chrono::steady_clock::now() + kCloseGrace;
  while (!device_->finished && !device_->stuck() && std::chrono::steady_clock::now() < until)
    device_->done.wait_for(lock, kCloseLook);
}

void SoundCardSpeaker::toneOn(int hertz) { device_->post(hertz); }

void SoundCardSpeaker::toneOff() { device_->post(0); }

bool SoundCardSpeaker::audible() const { return device_->playing; }

}  // namespace zorva
