// The program in a web page: wiring only. The page hands over the command
// line (the data folder, perhaps -n) and, in its test mode, a seed and a
// date in front of it: "--test-seed N --test-date 'YYYY-MM-DD HH:MM'".
#include <emscripten.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/runtime_error.h"
#include "common/stepping_clock.h"
#include "knowledge/knowledge_base.h"
#include "platform/posix_files.h"
#include "platform/system_clock.h"
#include "platform/web_console.h"
#include "platform/web_speaker.h"
#include "platform/web_system_info.h"
#include "session/program.h"
#include "session/session_state.h"

namespace {

// The folder the page keeps in the browser's storage; HISTORY/ lies below.
constexpr const char* kHomeFolder = "/home/zorva";

struct TestMode {
  std::uint64_t seed = 1;
  zorva::DateTime date{2000, 6, 5, 1, 9, 0, 0, 0};
};

// Takes the test-mode options off the front of args.
std::optional<TestMode> takeTestMode(std::vector<std::string>& args) {
  std::optional<TestMode> mode;
  while (args.size() >= 2 && (args[0] == "--test-seed" || args[0] == "--test-date")) {
    if (!mode) mode.emplace();
    // A seed or a date the page cannot read leaves the one before.
    if (args[0] == "--test-seed") {
      std::from_chars(args[1].data(), args[1].data() + args[1].size(), mode->seed);
    } else if (const auto date = zorva::readDateTime(args[1])) {
      mode->date = *date;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  return mode;
}

// From the browser's crypto.getRandomValues.
std::uint64_t browserSeed() {
  std::uint64_t seed = 0;
  if (getentropy(&seed, sizeof seed) != 0) throw std::runtime_error("no entropy source");
  return seed;
}

// scrolls: how often the screen's window scrolled, for the page's transcript.
EM_JS(void, pageEnded, (int code, const char* message, double scrolls), {
  Module.zorvaPage.ended(code, UTF8ToString(message), scrolls);
});

}  // namespace

int main(int argc, char** argv) {
  using namespace zorva;
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::optional<TestMode> test = takeTestMode(args);

  SystemClock systemClock;
  SteppingClock virtualClock(test ? test->date : DateTime{});
  Clock& clock = test ? static_cast<Clock&>(virtualClock) : systemClock;
  ClockSeededRandom random(clock, test ? test->seed : browserSeed());
  WebSpeaker speaker;
  WebConsole console(speaker, test ? &virtualClock : nullptr);
  FixedSystemInfo fixedSystem;
  fixedSystem.directory = kHomeFolder;
  WebSystemInfo webSystem(kHomeFolder);
  SystemInfo& system = test ? static_cast<SystemInfo&>(fixedSystem) : webSystem;
  PosixFiles files;  // the page's storage, through emscripten's file system
  Outside outside{console, clock, random, system, files};
  SessionState state;
  KnowledgeBase kb;

  int code = 0;
  std::string message;
  try {
    code = runProgram(args, kb, state, outside);
  } catch (const RuntimeError& error) {
    code = error.number();
    message = error.line();
  } catch (const std::bad_alloc&) {
    const RuntimeError error(RuntimeErrorCode::MemoryExhausted, "main");
    code = error.number();
    message = error.line();
  } catch (const std::exception& error) {
    code = 1;
    message = std::string("QMX-Zorva stopped: ") + error.what();
  }
  state.log.file.close();
  console.flush();
  pageEnded(code, message.c_str(), static_cast<double>(console.screen().scrolls()));
  return code;
}
