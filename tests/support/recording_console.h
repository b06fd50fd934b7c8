#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace zorva {

// Hands every call on to another console and keeps a trace of the output
// calls, in order, so that a test sees the colours, writes, delays and tones
// an operation makes:
//   "color 8", "write X\b", "delay 21", "tone 57", "off", "window 1 24 80 25",
//   "move 34 2", "newline".
// Cursor and key queries are passed on without a trace. onDelay, when set,
// runs before each delay is passed on: a test can look at the screen there.
class RecordingConsole final : public Console {
 public:
  explicit RecordingConsole(Console& inner) : inner_(inner) {}

  const std::vector<std::string>& trace() const { return trace_; }
  void forget() { trace_.clear(); }
  void setOnDelay(std::function<void()> onDelay) { onDelay_ = std::move(onDelay); }

  void setWindow(int left, int top, int right, int bottom) override;
  WindowRect window() const override { return inner_.window(); }
  void moveCursor(int column, int row) override;
  int cursorColumn() const override { return inner_.cursorColumn(); }
  int cursorRow() const override { return inner_.cursorRow(); }
  void setTextColor(int color) override;
  int textColor() const override { return inner_.textColor(); }
  void setBackground(int color) override;
  int background() const override { return inner_.background(); }
  void clearWindow() override;
  void deleteLine() override;
  void writeText(std::string_view text) override;
  void newLine() override;
  int nextKey() override { return inner_.nextKey(); }
  bool keyWaiting() override { return inner_.keyWaiting(); }
  std::string readLine(int max) override { return inner_.readLine(max); }
  void delayMs(int ms) override;
  void busyWait(int spins) override { inner_.busyWait(spins); }
  void toneOn(int hertz) override;
  void toneOff() override;
  bool showsFrames() const override { return inner_.showsFrames(); }

 private:
  void note(std::string entry) { trace_.push_back(std::move(entry)); }

  Console& inner_;
  std::vector<std::string> trace_;
  std::function<void()> onDelay_;
};

}  // namespace zorva
