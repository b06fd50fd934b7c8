#include "platform/web_console.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/stepping_clock.h"
#include "terminal/cp437.h"
#include "terminal/key_decoding.h"
#include "platform/web_speaker.h"

namespace zorva {

namespace {

// How often a wait for a key looks at what the page received.
constexpr int kKeyPollMs = 10;
constexpr std::int64_t kOneMsNs = 1'000'000;

// The page's monotonic clock, in nanoseconds.
std::int64_t nowNs() { return static_cast<std::int64_t>(emscripten_get_now() * 1e6); }

// The page's side, in its script: Module.zorvaPage.
EM_JS(void, pageDraw, (const std::uint32_t* glyphs, const std::uint8_t* attributes, int column, int row), {
  Module.zorvaPage.draw(HEAPU32.subarray(glyphs >> 2, (glyphs >> 2) + 2000),
                        HEAPU8.subarray(attributes, attributes + 2000), column, row);
});

// Copies whole pieces of what the page received (each piece one key press
// or at most 64 characters of a paste) into buffer while they fit; gives the
// bytes copied. A piece that could never fit is dropped.
EM_JS(int, pageTakeInput, (char* buffer, int size), {
  let used = 0;
  const input = Module.zorvaPage.input;
  while (input.length > 0) {
    const bytes = lengthBytesUTF8(input[0]);
    // The extra byte is for the NUL that stringToUTF8 writes. With a 512-byte buffer a piece of
    // 511 bytes fits; a longer one left in place would block the queue for good.
    if (bytes + 1 > size) {
      input.shift();
      continue;
    }
    // The count leaves out the NUL, which the next piece overwrites. After 300 bytes a piece of
    // 211 still fits, while one of 212 stays queued for the next call.
    if (used + bytes + 1 > size) break;
    stringToUTF8(input.shift(), buffer + used, bytes + 1);
    used += bytes;
  }
  return used;
});

EM_JS(void, pageWaitsForKey, (), { Module.zorvaPage.waitingForKey(); });

EM_JS(void, pageBell, (), { Module.zorvaPage.bell(); });

}  // namespace

WebConsole::WebConsole(WebSpeaker& speaker, SteppingClock* virtualClock)
    : speaker_(speaker), virtualClock_(virtualClock) {}

int WebConsole::nextKey() {
  // waitForKey() returns only once keys_ holds a key, so front() below is valid.
  if (keys_.empty() && !takeInput()) waitForKey();
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

bool WebConsole::keyWaiting() {
  if (!keys_.empty() || takeInput()) return true;
  if (!virtualClock_) return false;
  waitForKey();
  return true;
}

void WebConsole::delayMs(int ms) {
  if (virtualClock_) {
    virtualClock_->sleepMs(ms);
    return;
  }
  const std::int64_t now = nowNs();
  const std::int64_t ahead = pacer_.endOfWait(ms, now) - now;
  flush();
  if (ahead >= kOneMsNs || pacer_.drawingDue(now)) {
    emscripten_sleep(static_cast<unsigned>(std::max<std::int64_t>(ahead, 0) / kOneMsNs));
    pacer_.slept(nowNs());
  }
}

void WebConsole::toneOn(int hertz) {
  if (!virtualClock_) speaker_.change(pacer_.at(nowNs()) / 1e6, hertz);
}

void WebConsole::toneOff() {
  if (!virtualClock_) speaker_.change(pacer_.at(nowNs()) / 1e6, 0);
}

void WebConsole::flush() {
  const Screen& s = screen();
  if (s.generation() == shownGeneration_) return;
  shownGeneration_ = s.generation();
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = s.cell(column, row);
      // Row 25, column 80 gives 24 * 80 + 79 = 1999, the last of the 2000 entries pageDraw passes
      // on.
      const int at = (row - 1) * kScreenColumns + column - 1;
      glyphs_[at] = cp437ToUnicode(cell.code);
      attributes_[at] = cell.attribute;
    }
  }
  pageDraw(glyphs_.data(), attributes_.data(), s.cursorScreenColumn(), s.cursorScreenRow());
}

void WebConsole::ringBell() { pageBell(); }

bool WebConsole::takeInput() {
  char buffer[512];
  const int bytes = pageTakeInput(buffer, sizeof buffer);
  if (bytes <= 0) return !keys_.empty();
  for (const int key : dosKeysForTerminalInput(std::string_view(buffer, bytes))) keys_.push_back(key);
  // The queue decides, not the byte count, so input that yields no key leaves waitForKey()
  // waiting.
  return !keys_.empty();
}

void WebConsole::waitForKey() {
  flush();
  pageWaitsForKey();
  while (!takeInput()) emscripten_sleep(kKeyPollMs);
  pacer_.restart();
}

}  // namespace zorva
