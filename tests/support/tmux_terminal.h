#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace zorva {

// The size of a tmux terminal in character cells.
struct TmuxTerminalSize {
  int columns = 80;
  int rows = 25;
};

// A real terminal for a program under test: a detached tmux session of a
// given size on a tmux server of its own (its own socket, in a fresh
// folder, and its own config, the status line off), so that a test never
// touches anyone's tmux and tests run side by side. The program runs in the given folder with
// TERM=xterm-256color; its exit code is recorded and the screen stays as it
// left it. The server goes with the object.
//
//   TmuxTerminal term({binary, dataFolder}, work.path());
//   ASSERT_TRUE(term.waitForText("Ready to begin session."));
//   term.keys({"Enter"});
//   term.type("dan\r");
//   ...
//   ASSERT_TRUE(term.waitForExit());
//   EXPECT_EQ(term.exitCode(), 0);
//
// A wait polls the screen until its condition holds, the program has ended
// or the time is up; a failed wait carries the screen in its message.
class TmuxTerminal {
 public:
  using Size = TmuxTerminalSize;
  // One cell as the terminal shows it. Colours are the terminal's sixteen
  // (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white,
  // 8 to 15 the bright ones); -1 is the terminal's default.
  struct Cell {
    std::string glyph;  // UTF-8
    int color = -1;
    int background = -1;
    bool bold = false;
    bool blinking = false;
  };
  struct Cursor {
    int column = 0;  // 1-based, as the screen's rows and columns
    int row = 0;
  };
  using ScreenTest = std::function<bool(const std::vector<std::string>& rows)>;
  static constexpr std::chrono::seconds kPatience{60};

  // True when tmux can be run here; tests skip without it.
  static bool available();

  // command: the program and its arguments. environment: extra NAME=value
  // settings for it.
  TmuxTerminal(const std::vector<std::string>& command, const std::string& workingFolder, Size size = {},
               const std::vector<std::string>& environment = {});
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Types text as it stands, each character a key ("\r" is Enter).
  void type(std::string_view text);
  // Presses keys by their tmux names: "Enter", "Escape", "BSpace", "Up",
  // "F1", "C-c", or a single character.
  void keys(const std::vector<std::string>& names);
  // Makes the terminal that size, as a user dragging its window would.
  void resize(Size size);
  // Closes the terminal under the program, as closing its window does. The
  // script around the program keeps the hang-up signal to itself, as some
  // launchers do, so the program learns of it only from the terminal. The
  // screen cannot be read afterwards; the exit code can.
  void hangUp();

  // The screen's rows as text, trailing blanks dropped.
  std::vector<std::string> rows() const;
  // The whole screen, rows joined by line feeds.
  std::string screen() const;
  // The screen's cells, row by row, each row up to its last non-blank.
  std::vector<std::vector<Cell>> cells() const;
  Cursor cursor() const;

  // Waits until text is on the screen.
  testing::AssertionResult waitForText(std::string_view text, std::chrono::seconds patience = kPatience);
  // Waits until the screen passes the test; what names the condition for the
  // failure message.
  testing::AssertionResult waitFor(const ScreenTest& test, std::string_view what,
                                   std::chrono::seconds patience = kPatience);
  // Waits until the program has ended.
  testing::AssertionResult waitForExit(std::chrono::seconds patience = kPatience);
  // The program's exit code once it has ended.
  std::optional<int> exitCode() const;

 private:
  // Runs tmux on this terminal's server with these arguments; its output.
  std::string tmux(const std::vector<std::string>& arguments) const;
  std::string failure(std::string_view what, std::chrono::seconds patience) const;

  TempFolder control_;  // config, start script and exit code
  std::string socket_;
};

}  // namespace zorva
