// The program: wiring only.
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/runtime_error.h"
#include "common/speaker.h"
#include "common/version.h"
#include "knowledge/knowledge_base.h"
#include "platform/core_dumps.h"
#include "platform/linux_system_info.h"
#include "platform/posix_files.h"
#include "platform/sound_card_speaker.h"
#include "platform/system_clock.h"
#include "platform/terminal_console.h"
#include "session/program.h"
#include "session/session_state.h"
#include "session/start_up.h"

int main(int argc, char** argv) {
  using namespace zorva;
  (void)turnOffCoreDumps();  // a crash must not leave the conversation in a core file
  const std::vector<std::string> args(argv + 1, argv + argc);
  SessionState state;

  // The usage screen and the version are printed as plain lines, terminal or not.
  if (readCommandLine(args).version) {
    std::cout << "QMX-Zorva " << kVersionText << '\n';
    return 0;
  }
  if (const auto usage = usageScreenFor(args, state, ZORVA_DATA_DIR)) {
    for (const std::string& line : *usage) std::cout << line << '\n';
    return 0;
  }

  // With -n the sound device is never opened.
  const std::unique_ptr<Speaker> speaker =
      speakerFor(args, [] { return std::make_unique<SoundCardSpeaker>(); });
  TerminalConsole::Opening opening = TerminalConsole::open(*speaker);
  if (!opening.console) {
    std::cerr << opening.refusal << '\n';
    return 1;
  }
  TerminalConsole& console = *opening.console;
  SystemClock clock;
  ClockSeededRandom random(clock);
  LinuxSystemInfo system(ZORVA_DATA_DIR);
  PosixFiles files;
  Outside outside{console, clock, random, system, files};
  KnowledgeBase kb;

  // Whatever ends the program, the log keeps what it holds and the terminal
  // is given back before anything is printed.
  auto finish = [&] {
    state.log.file.close();
    console.close();
  };
  try {
    const int code = runProgram(args, kb, state, outside);
    finish();
    return code;
  } catch (const RuntimeError& error) {
    finish();
    // A failure met on the way out after a signal asked to end ends the
    // way that signal does. (A write past the file-size limit is no signal:
    // it fails as on a full disk, with its run-time error.)
    if (const int sig = console.stopSignal()) return 128 + sig;
    std::cerr << error.line() << '\n';
    if (!error.hint().empty()) std::cerr << error.hint() << '\n';
    return error.number();
  } catch (const std::bad_alloc&) {
    finish();
    const RuntimeError error(RuntimeErrorCode::MemoryExhausted, "main");
    std::cerr << error.line() << '\n';
    return error.number();
  } catch (const SignalStop& stop) {
    finish();
    return 128 + stop.signal;
  } catch (const std::exception& error) {
    // A fault of the program itself: at least the terminal is given back.
    finish();
    std::cerr << "QMX-Zorva stopped: " << error.what() << '\n';
    return 1;
  }
}
