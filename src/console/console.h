#pragma once

#include <string>
#include <string_view>

namespace zorva {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// The colours the program names; kBlink added to a text colour makes it
// blink. Backgrounds are 0 to 7.
inline constexpr int kBlack = 0;
inline constexpr int kCyan = 3;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
inline constexpr int kBlink = 16;

// A window in screen coordinates, 1-based and inclusive.
struct WindowRect {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
};

// Whether writeText shows a code as its glyph: every code but the bell (7),
// backspace (8), line feed (10) and carriage return (13).
constexpr bool isGlyphCode(unsigned char code) {
  return code > 13 || (code != 7 && code != 8 && code != 10 && code != 13);
}

// The 80x25 colour text console: one current output window, cursor
// addressing, 16 colours (16..31 blink), CP437 cells, single keys without
// echo, line input with echo, a millisecond delay and a speaker tone.
// Coordinates are 1-based; at start the window is the whole screen.
class Console {
 public:
  virtual ~Console() = default;

  // Screen coordinates; ignored when empty or off the screen. Cursor to the
  // window's top-left.
  virtual void setWindow(int left, int top, int right, int bottom) = 0;
  virtual WindowRect window() const = 0;
  // Window-relative; ignored outside the window.
  virtual void moveCursor(int column, int row) = 0;
  virtual int cursorColumn() const = 0;
  virtual int cursorRow() const = 0;
  virtual void setTextColor(int color) = 0;  // 0..15, 16..31 blinking
  virtual int textColor() const = 0;
  virtual void setBackground(int color) = 0;  // 0..7
  virtual int background() const = 0;
  // Blanks the window in the current colours; cursor to (1, 1).
  virtual void clearWindow() = 0;
  // Removes the cursor's row; the rows below move up, a blank row comes in.
  virtual void deleteLine() = 0;
  // Writes at the cursor: 8 steps left (not past column 1, erasing nothing),
  // 13 to column 1, 10 down a row, 7 the bell; every other code its CP437
  // glyph. The last column wraps; below the last row the window scrolls.
  virtual void writeText(std::string_view text) = 0;
  virtual void newLine() = 0;

  // Waits for a key; a key with no character comes as 0, then its scan code.
  virtual int nextKey() = 0;
  virtual bool keyWaiting() = 0;
  // A line with echo: codes 32..126, Backspace erases one, Escape all, Enter
  // ends. At most max characters.
  virtual std::string readLine(int max) = 0;

  virtual void delayMs(int ms) = 0;
  // Keeps the processor busy for a moment without looking at the clock:
  // spins turns of a loop the compiler may not fold away. A console on
  // virtual time only counts them.
  virtual void busyWait(int spins) = 0;
  virtual void toneOn(int hertz) = 0;
  virtual void toneOff() = 0;

  // Whether anyone watches the frames between finished lines: the fade-in
  // of a typed character, the pause's animation, the header's redraw. Where
  // no one does (the replay's console, read only by its script), they are
  // not painted; every delay and random draw is made all the same.
  virtual bool showsFrames() const { return true; }
};

}  // namespace zorva
