#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace zorva {

// One character cell: a CP437 code and a colour attribute laid out as on the
// PC's text screen: bits 0-3 the colour (0-15), bits 4-6 the background (0-7),
// bit 7 blinking.
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t attribute = 0x07;

  int color() const { return attribute & 0x0F; }
  int background() const { return (attribute >> 4) & 0x07; }
  bool blinks() const { return (attribute & 0x80) != 0; }
  bool operator==(const Cell&) const = default;
};

// The 80x25 text screen with its current window, cursor and colours. Every
// rule of console output lives here once: the window clipping, the wrap in
// the last column, scrolling inside the window, the backspace that erases
// nothing. The terminal only renders these cells; the scripted console only
// reads them.
//
// Window and cursor positions are 1-based; the cursor is always inside the
// window. At start the window is the whole screen, the cursor at (1, 1), the
// colours light grey on black and every cell a blank in those colours.
class Screen {
 public:
  Screen();

  // Screen coordinates, inclusive; ignored when the rectangle is empty or
  // leaves the screen. The cursor goes to the window's top-left.
  void setWindow(int left, int top, int right, int bottom);
  WindowRect window() const { return window_; }
  int windowWidth() const { return window_.right - window_.left + 1; }
  int windowHeight() const { return window_.bottom - window_.top + 1; }

  // Window-relative; ignored outside the window.
  void moveCursor(int column, int row);
  int cursorColumn() const { return column_; }
  int cursorRow() const { return row_; }
  // The cursor in screen coordinates, for renderers.
  int cursorScreenColumn() const { return window_.left + column_ - 1; }
  int cursorScreenRow() const { return window_.top + row_ - 1; }

  // 0-15 a colour, 16-31 the colour c - 16 blinking; higher values keep
  // their low five bits. Backgrounds keep their low three bits.
  void setTextColor(int color);
  int textColor() const;
  void setBackground(int color);
  int background() const { return (attribute_ >> 4) & 0x07; }
  // The attribute later output is written in.
  std::uint8_t attribute() const { return attribute_; }

  // Blanks the window in the current colours; cursor to (1, 1).
  void clearWindow();
  // Removes the cursor's row of the window; the rows below move up and a
  // blank row comes in at the bottom. The cursor stays.
  void deleteLine();
  // Writes at the cursor in the current colours: 8 one column left unless in
  // the first column, erasing nothing; 13 to column 1; 10 down a row; 7 rings
  // the bell (counted, nothing shown); every other code is shown as its
  // glyph. A character in the last column leaves the cursor at column 1 of
  // the next row; going below the last row scrolls the window up one row.
  void writeText(std::string_view text);
  // Column 1 of the next row, scrolling as writeText does.
  void newLine();
  // Puts one glyph at the cursor in the current colours without moving the
  // cursor: how a line editor blanks what it echoed, even in the last column.
  void putAtCursor(std::uint8_t code);

  // Screen coordinates, 1-based; out of range throws std::out_of_range.
  const Cell& cell(int column, int row) const;
  // The 80 codes of a screen row as CP437 bytes.
  std::string rowText(int row) const;

  // Rises with every change of a cell or of the cursor: a renderer with
  // nothing new to show has nothing to do.
  std::uint64_t generation() const { return generation_; }
  // How often the bell was rung and the window scrolled since start.
  std::uint64_t bellsRung() const { return bells_; }
  std::uint64_t scrolls() const { return scrolls_; }

 private:
  Cell& at(int column, int row) { return cells_[(row - 1) * kScreenColumns + column - 1]; }
  void blankRow(int screenRow);
  // writeText from the first byte that wraps or moves rows, a byte at a time.
  void writeRest(std::string_view text);
  void lineFeed();
  void scrollUp();

  std::array<Cell, kScreenColumns * kScreenRows> cells_;
  WindowRect window_;
  int column_ = 1;
  int row_ = 1;
  std::uint8_t attribute_ = 0x07;
  std::uint64_t generation_ = 0;
  std::uint64_t bells_ = 0;
  std::uint64_t scrolls_ = 0;
};

}  // namespace zorva
