#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/screen.h"

namespace zorva {

// A console whose output is the Screen model: every screen operation goes
// through it, and readLine is built on nextKey and writeText. The keyboard,
// the delay and the speaker are left to the subclass: the terminal, or the
// scripted console of the tests and the author's tool.
class ScreenConsole : public Console {
 public:
  void setWindow(int left, int top, int right, int bottom) override;
  WindowRect window() const override { return screen_.window(); }
  void moveCursor(int column, int row) override;
  int cursorColumn() const override { return screen_.cursorColumn(); }
  int cursorRow() const override { return screen_.cursorRow(); }
  void setTextColor(int color) override { screen_.setTextColor(color); }
  int textColor() const override { return screen_.textColor(); }
  void setBackground(int color) override { screen_.setBackground(color); }
  int background() const override { return screen_.background(); }
  void clearWindow() override;
  void deleteLine() override;
  void writeText(std::string_view text) override;
  void newLine() override;
  // Spins for real; a console on virtual time counts instead.
  void busyWait(int spins) override;

  // Echoes codes 32 to 126 while fewer than max are taken (more are not
  // echoed); Backspace (8) erases the last one, Escape (27) all of them, Enter
  // (13) ends the line and moves to column 1 of the next row. Every other
  // key, and a key with no character (0 and its scan code), is ignored.
  std::string readLine(int max) override;

  const Screen& screen() const { return screen_; }

 protected:
  // Called once for every bell code written, after the text is on the screen.
  virtual void ringBell() {}
  // Called after every change of the screen model, for a renderer that keeps
  // its own record of what is drawn.
  virtual void screenChanged() {}

 private:
  Screen screen_;
};

}  // namespace zorva
