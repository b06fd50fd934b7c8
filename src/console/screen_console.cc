#include "console/screen_console.h"

#include <atomic>
#include <vector>

namespace zorva {

void ScreenConsole::setWindow(int left, int top, int right, int bottom) {
  screen_.setWindow(left, top, right, bottom);
  screenChanged();
}

void ScreenConsole::moveCursor(int column, int row) {
  screen_.moveCursor(column, row);
  screenChanged();
}

void ScreenConsole::clearWindow() {
  screen_.clearWindow();
  screenChanged();
}

void ScreenConsole::deleteLine() {
  screen_.deleteLine();
  screenChanged();
}

void ScreenConsole::writeText(std::string_view text) {
  const auto bellsBefore = screen_.bellsRung();
  screen_.writeText(text);
  screenChanged();
  for (auto n = screen_.bellsRung() - bellsBefore; n > 0; --n) ringBell();
}

void ScreenConsole::newLine() {
  screen_.newLine();
  screenChanged();
}

// The fence is opaque to the compiler, and costs next to nothing.
void ScreenConsole::busyWait(int spins) {
  for (int spin = 0; spin < spins; ++spin) std::atomic_signal_fence(std::memory_order_seq_cst);
}

namespace {

// Where an echoed character stood, with the scroll count of that moment, so
// that it can still be found after the window scrolled under it.
struct EchoPlace {
  int column;
  int row;
  std::uint64_t scrolls;
};

}  // namespace

std::string ScreenConsole::readLine(int max) {
  std::string line;
  std::vector<EchoPlace> places;
  auto eraseLast = [&] {
    const EchoPlace place = places.back();
    places.pop_back();
    line.pop_back();
    const int row = place.row - static_cast<int>(screen_.scrolls() - place.scrolls);
    if (row < 1) return;  // scrolled out of the window: nothing left to blank
    screen_.moveCursor(place.column, row);
    screen_.putAtCursor(' ');
    screenChanged();
  };
  for (;;) {
    const int key = nextKey();
    if (key == 13) break;
    if (key == 0) {
      nextKey();  // the scan code of a key with no character
    } else if (key == 8) {
      if (!line.empty()) eraseLast();
    } else if (key == 27) {
      while (!line.empty()) eraseLast();
    } else if (key >= 32 && key <= 126 && static_cast<int>(line.size()) < max) {
      places.push_back({screen_.cursorColumn(), screen_.cursorRow(), screen_.scrolls()});
      line.push_back(static_cast<char>(key));
      writeText(std::string_view(&line.back(), 1));
    }
  }
  newLine();
  return line;
}

}  // namespace zorva
