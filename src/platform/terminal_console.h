#pragma once

#include <memory>
#include <string>

#include "console/screen_console.h"

namespace zorva {

class Speaker;

// The console on a real terminal: the Screen model drawn centred in the
// terminal whenever the program is about to wait (by a TerminalPainter,
// which sends only what changed; ncursesw sets the terminal up, clears it and
// reads the keys), CP437 shown as Unicode, sixteen colours and blinking, the
// terminal's cursor at the console's cursor, and keys decoded as a PC
// keyboard gives them. Tones go to the speaker.
//
// Time: a run of delays keeps to deadlines that add up the delays asked for
// (Pacer), so the time spent drawing does not add up; waiting for a key
// sleeps until a key, a signal or a resize comes, and at most a second.
//
// Signals: Ctrl-C, Ctrl-\, SIGTERM, SIGHUP and SIGPIPE make the
// next wait (nextKey, keyWaiting, delayMs) throw SignalStop, and so does a
// terminal that has gone away (as SIGHUP); Ctrl-Z steps aside to the shell
// and comes back with a full redraw. A terminal that becomes smaller than 80x25
// shows a short notice until it is large enough again; nothing is lost.
// The terminal is restored by close() or by the destructor, whichever comes
// first, so also when an exception leaves main.
class TerminalConsole final : public ScreenConsole {
 public:
  // Either a console, or the one-line reason why there can be none (no
  // terminal on standard input and output, a terminal that stays smaller
  // than 80x25 even after asking it to grow, an unknown terminal type). The
  // caller prints the refusal on standard error and ends with exit code 1.
  // The speaker must outlive the console.
  struct Opening {
    std::unique_ptr<TerminalConsole> console;
    std::string refusal;
  };
  [[nodiscard]] static Opening open(Speaker& speaker);

  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  int nextKey() override;
  bool keyWaiting() override;
  void delayMs(int ms) override;
  void toneOn(int hertz) override;
  void toneOff() override;

  // Shows what is not shown yet.
  void flush();
  // The signal that asked the program to end; 0 when none did.
  int stopSignal() const;
  // Draws the last changes, switches the speaker off and gives the terminal
  // back as it was. Later output goes to the model only.
  void close();

 protected:
  void ringBell() override;

 private:
  struct Terminal;
  explicit TerminalConsole(std::unique_ptr<Terminal> terminal);

  void readInput(int timeoutMs);
  void readEscape();
  void answerSignals();
  void takeResize();
  void paint(bool everything);

  std::unique_ptr<Terminal> terminal_;
};

}  // namespace zorva
