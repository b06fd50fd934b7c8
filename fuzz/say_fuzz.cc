// Any line Zorva may speak (a reply, an echo of the patient's words) laid out
// and typed onto the screen model, from any window and cursor place.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "common/fixed_system_info.h"
#include "common/memory_files.h"
#include "common/outside.h"
#include "common/short_text.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "fuzz_support.h"
#include "session/session_state.h"
#include "speech/say.h"

// Turns the input bytes into a sound setting, a console window, a cursor row and a line of text,
// speaks that line on a scripted console and checks where the cursor ended. The order of the draws
// from data decides which bytes feed which value, so moving one gives a saved input another
// meaning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zorva;
  FuzzedDataProvider data(bytes, size);
  FuzzedRandom random(data);
  SteppingClock clock;
  ScriptedConsole console(clock);
  FixedSystemInfo system;
  MemoryFiles files;
  Outside outside{console, clock, random, system, files};
  SessionState state;
  state.soundEnabled = data.ConsumeBool();

  const int top = data.ConsumeIntegralInRange(1, kScreenRows);
  // The bottom row is drawn from top upward, so the window is at least one row high and never
  // upside down.
  console.setWindow(1, top, kScreenColumns, data.ConsumeIntegralInRange(top, kScreenRows));
  console.moveCursor(1, data.ConsumeIntegralInRange(1, kScreenRows));
  const std::string line = data.ConsumeRandomLengthString(ShortText::kMaxCapacity);

  say(ShortText(line), state.voice(), outside);
  require(console.cursorColumn() == 1, "the cursor ends in column 1");
  // Rows count from the window's top: a window over rows 5 to 8 allows cursor rows 1 to 4.
  require(console.cursorRow() >= 1 && console.cursorRow() <= console.window().bottom - console.window().top + 1,
          "the cursor stays in the window");
  return 0;
}
