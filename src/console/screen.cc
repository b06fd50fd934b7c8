/*
 * Keeps the text screen in memory as a grid of cells, each a character code and a colour
 * attribute. The cursor is stored relative to the window and turned into screen coordinates when
 * cells are touched, so writing, scrolling and blanking stay inside the window. Window, cursor and
 * cell changes raise generation_ once per public call; a colour change alone does not, since it
 * only affects later writes.
 */
#include "console/screen.h"

#include <algorithm>
#include <stdexcept>

namespace zorva {

Screen::Screen() { cells_.fill(Cell{}); }

// A rectangle that does not fit is refused whole, leaving the old window and cursor.
void Screen::setWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows) return;
  if (left > right || top > bottom) return;
  window_ = {left, top, right, bottom};
  column_ = 1;
  row_ = 1;
  ++generation_;
}

void Screen::moveCursor(int column, int row) {
  if (column < 1 || row < 1 || column > windowWidth() || row > windowHeight()) return;
  column_ = column;
  row_ = row;
  ++generation_;
}

void Screen::setTextColor(int color) {
  // Blinking is bit 4 of the colour but bit 7 of the attribute, as bits 4 to 6 hold the
  // background: colour 30 on background 1 is stored as 0x9E.
  const int blink = (color & 0x10) ? 0x80 : 0;
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | blink | (color & 0x0F));
}

int Screen::textColor() const { return (attribute_ & 0x0F) + ((attribute_ & 0x80) ? 16 : 0); }

void Screen::setBackground(int color) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((color & 0x07) << 4));
}

void Screen::blankRow(int screenRow) {
  for (int c = window_.left; c <= window_.right; ++c) at(c, screenRow) = Cell{' ', attribute_};
}

void Screen::clearWindow() {
  for (int r = window_.top; r <= window_.bottom; ++r) blankRow(r);
  column_ = 1;
  row_ = 1;
  ++generation_;
}

void Screen::deleteLine() {
  // Going downwards, each row is read before it is overwritten. On the bottom row nothing moves
  // and it is only blanked.
  for (int r = cursorScreenRow(); r < window_.bottom; ++r) {
    for (int c = window_.left; c <= window_.right; ++c) at(c, r) = at(c, r + 1);
  }
  blankRow(window_.bottom);
  ++generation_;
}

void Screen::scrollUp() {
  const int width = windowWidth();
  for (int r = window_.top; r < window_.bottom; ++r) std::copy_n(&at(window_.left, r + 1), width, &at(window_.left, r));
  blankRow(window_.bottom);
  ++scrolls_;
}

void Screen::lineFeed() {
  if (row_ < windowHeight()) {
    ++row_;
  } else {
    scrollUp();
  }
}

void Screen::writeText(std::string_view text) {
  // The usual write first: glyphs that stay on the row, and backspaces. The
  // column and colour are kept in locals: a store to a cell may alias any
  // member, and would make the compiler load them again for each byte.
  const int width = windowWidth();
  const std::uint8_t attribute = attribute_;
  Cell* row = &at(window_.left, cursorScreenRow());
  int column = column_;
  std::size_t done = 0;
  for (; done < text.size(); ++done) {
    const auto code = static_cast<std::uint8_t>(text[done]);
    if (code == 8) {
      if (column > 1) --column;
      continue;
    }
    // The last column is left to writeRest() because filling it wraps. With width 80 and the
    // cursor at 79, "AB" puts A here and hands over B.
    if (!isGlyphCode(code) || column == width) break;
    row[column - 1] = Cell{code, attribute};
    ++column;
  }
  // Must be stored before writeRest(), which goes on from the member.
  column_ = column;
  ++generation_;
  if (done < text.size()) writeRest(text.substr(done));
}

void Screen::writeRest(std::string_view text) {
  for (const char ch : text) {
    const auto code = static_cast<std::uint8_t>(ch);
    if (isGlyphCode(code)) {
      at(cursorScreenColumn(), cursorScreenRow()) = Cell{code, attribute_};
      if (column_ < windowWidth()) {
        ++column_;
        continue;
      }
      // The wrap comes at once, not with the next glyph, so filling the window's bottom right cell
      // scrolls it.
      column_ = 1;
      lineFeed();
    } else if (code == 7) {
      ++bells_;
    } else if (code == 8) {
      if (column_ > 1) --column_;
    } else if (code == 13) {
      column_ = 1;
    } else {
      // Only code 10 is left here; it keeps the column.
      lineFeed();
    }
  }
}

void Screen::newLine() {
  column_ = 1;
  lineFeed();
  ++generation_;
}

// Any code is stored as a cell, control codes too, and the cursor stays, so the bottom right cell
// can be filled without scrolling.
void Screen::putAtCursor(std::uint8_t code) {
  at(cursorScreenColumn(), cursorScreenRow()) = Cell{code, attribute_};
  ++generation_;
}

const Cell& Screen::cell(int column, int row) const {
  if (column < 1 || row < 1 || column > kScreenColumns || row > kScreenRows) {
    throw std::out_of_range("screen cell outside 80x25");
  }
  return cells_[(row - 1) * kScreenColumns + column - 1];
}

std::string Screen::rowText(int row) const {
  std::string text(kScreenColumns, ' ');
  // cell() checks the row and throws if it is off the screen; the loop then relies on a row's 80
  // cells lying side by side.
  const Cell* cells = &cell(1, row);
  for (int c = 0; c < kScreenColumns; ++c) text[c] = static_cast<char>(cells[c].code);
  return text;
}

}  // namespace zorva
