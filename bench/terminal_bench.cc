// The real terminal console in a pseudo-terminal of 80x25: how many bytes
// Zorva's typing and the patient's typing cost, how close the typing keeps
// to its intended time, and how often a program waiting for a key wakes up.
// Each benchmark runs the console in a child process once; the figures are
// its counters, not its time.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/fixed_system_info.h"
#include "common/memory_files.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/speaker.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "platform/system_clock.h"
#include "platform/terminal_console.h"
#include "records/log_file.h"
#include "speech/line_editor.h"
#include "speech/say.h"
#include "text/turn_lines.h"

namespace zorva {
namespace {

class SilentSpeaker final : public Speaker {
 public:
  void toneOn(int) override {}
  void toneOff() override {}
};

std::int64_t nowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The child's side: a terminal console on the pseudo-terminal, handed to
// body with the fixed random draws of seed 7. What body returns goes back on
// the report pipe.
using ChildBody = std::function<std::int64_t(Outside&)>;

[[noreturn]] void runChild(const ChildBody& body, int report) {
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  SilentSpeaker speaker;
  TerminalConsole::Opening opening = TerminalConsole::open(speaker);
  if (!opening.console) _exit(2);
  SteppingClock fixed;
  ClockSeededRandom random(fixed, 7);
  FixedSystemInfo system;
  MemoryFiles files;
  SystemClock clock;
  Outside outside{*opening.console, clock, random, system, files};
  const std::int64_t result = body(outside);
  opening.console->close();
  if (write(report, &result, sizeof result) != sizeof result) _exit(3);
  _exit(0);
}

// What the parent sees of one child run.
struct PtyRun {
  std::string output;      // every byte the child wrote to its terminal
  std::size_t typedBytes = 0;  // of them, those after the first key the parent typed
  std::int64_t result = 0;
  pid_t child = 0;
};

// Reads what the child writes until it has been quiet for quietMs.
void drain(int master, std::string& output, int quietMs) {
  char buffer[4096];
  for (;;) {
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, quietMs) <= 0) return;
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) return;
    output.append(buffer, static_cast<std::size_t>(got));
  }
}

// Runs body in a child on a fresh pseudo-terminal; keys, when any, are typed
// one at a time once the first screen is out, each after the echo of the one
// before. whileWaiting runs once the screen is quiet, before the keys.
PtyRun runInTerminal(const ChildBody& body, const std::string& keys = "",
                     const std::function<void(pid_t)>& whileWaiting = {}) {
  int pipes[2];
  if (pipe(pipes) != 0) std::abort();
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) std::abort();
  if (child == 0) {
    close(pipes[0]);
    runChild(body, pipes[1]);
  }
  close(pipes[1]);
  PtyRun run;
  run.child = child;
  drain(master, run.output, 300);
  if (whileWaiting) whileWaiting(child);
  const std::size_t before = run.output.size();
  for (char key : keys) {
    if (key == '\r') run.typedBytes = run.output.size() - before;
    if (write(master, &key, 1) != 1) break;
    drain(master, run.output, 60);
  }
  drain(master, run.output, 5000);
  if (keys.empty()) run.typedBytes = run.output.size() - before;
  int status = 0;
  waitpid(child, &status, 0);
  if (read(pipes[0], &run.result, sizeof run.result) != sizeof run.result) run.result = -1;
  close(pipes[0]);
  close(master);
  return run;
}

// The delays say() asks for on line with the draws of seed 7, on virtual time.
std::int64_t intendedMs(const ShortText& line) {
  SteppingClock clock;
  ScriptedConsole console(clock);
  ClockSeededRandom random(clock, 7);
  FixedSystemInfo system;
  MemoryFiles files;
  Outside outside{console, clock, random, system, files};
  ConversationLog log;
  say(line, Voice{log, false}, outside);
  return console.delayedMs();
}

const ShortText kShortLine = "~WHY DO YOU SAY";
const ShortText kLongLine = "~WHY DO YOU SAY THAT YOUR MOTHER NEVER LISTENS TO YOU? TELL ME MORE, DAN.";

// A say() of a line in the real terminal: its bytes, and its time in ns.
PtyRun sayInTerminal(const ShortText& line) {
  return runInTerminal([line](Outside& outside) {
    ConversationLog log;
    const std::int64_t start = nowNs();
    say(line, Voice{log, false}, outside);
    return nowNs() - start;
  });
}

// Bytes per character Zorva types (fade-in, mistypes and all): the
// difference between a long and a short line, so that start and end cancel.
void BM_TerminalBytesPerZorvaChar(benchmark::State& state) {
  PtyRun shortRun, longRun;
  for (auto _ : state) {
    shortRun = sayInTerminal(kShortLine);
    longRun = sayInTerminal(kLongLine);
  }
  const double chars = kLongLine.length() - kShortLine.length();
  state.counters["bytes_per_char"] =
      static_cast<double>(longRun.output.size() - shortRun.output.size()) / chars;
  const double intended = static_cast<double>(intendedMs(kLongLine)) * 1e6;
  state.counters["intended_ms"] = intended / 1e6;
  state.counters["real_ms"] = static_cast<double>(longRun.result) / 1e6;
  state.counters["time_error_pct"] = (static_cast<double>(longRun.result) - intended) / intended * 100;
}
BENCHMARK(BM_TerminalBytesPerZorvaChar)->Iterations(1)->Unit(benchmark::kMillisecond);

// Bytes per character the patient types at the prompt, each key echoed.
void BM_TerminalBytesPerPatientChar(benchmark::State& state) {
  const std::string typed = "i feel sad all the time";
  PtyRun run;
  for (auto _ : state) {
    run = runInTerminal(
        [](Outside& outside) {
          RawLine line{};
          ConversationLog log;
          readPatientLine(line, log, outside);
          return std::int64_t{0};
        },
        typed + "\r");
  }
  state.counters["bytes_per_char"] = static_cast<double>(run.typedBytes) / static_cast<double>(typed.size());
}
BENCHMARK(BM_TerminalBytesPerPatientChar)->Iterations(1)->Unit(benchmark::kMillisecond);

// Context switches of a program waiting for a key, per second of waiting.
std::int64_t switchesOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::int64_t total = 0;
  for (std::string line; std::getline(status, line);)
    if (line.find("ctxt_switches:") != std::string::npos) total += std::atoll(line.substr(line.find(':') + 1).c_str());
  return total;
}

void BM_TerminalWakeUpsWhileWaiting(benchmark::State& state) {
  constexpr int kSeconds = 3;
  double perSecond = 0;
  for (auto _ : state) {
    runInTerminal(
        [](Outside& outside) { return std::int64_t{outside.console.nextKey()}; }, "x",
        [&](pid_t child) {
          const std::int64_t before = switchesOf(child);
          sleep(kSeconds);
          perSecond = static_cast<double>(switchesOf(child) - before) / kSeconds;
        });
  }
  state.counters["wakeups_per_second"] = perSecond;
}
BENCHMARK(BM_TerminalWakeUpsWhileWaiting)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the start of the real program in a fresh folder to its first screen
// (the console paints the blank screen as soon as the terminal is set up).
void BM_TerminalFirstScreen(benchmark::State& state) {
  const std::string program = std::string(ZORVA_BINARY_DIR) + "/qmxzorva";
  const std::string data = std::string(ZORVA_SOURCE_DIR) + "/data/";
  char folder[] = "/tmp/qmxzorva-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  double firstMs = 0;
  for (auto _ : state) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const std::int64_t start = nowNs();
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) std::abort();
    if (child == 0) {
      if (chdir(folder) != 0) _exit(2);
      setenv("TERM", "xterm-256color", 1);
      execl(program.c_str(), program.c_str(), data.c_str(), "-n", static_cast<char*>(nullptr));
      _exit(127);
    }
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 5000) == 1) firstMs = static_cast<double>(nowNs() - start) / 1e6;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
  }
  std::filesystem::remove_all(folder);
  state.counters["first_screen_ms"] = firstMs;
}
BENCHMARK(BM_TerminalFirstScreen)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorva
