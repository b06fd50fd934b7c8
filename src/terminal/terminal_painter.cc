/*
 * Compares the screen model with drawn_, the copy of the last paint, and appends bytes for the
 * cells that differ. For each of them paint() places the cursor, sets the look and adds the glyph,
 * while row_, column_ and look_ follow what the terminal will then hold. These records are true
 * only if the appended bytes reach the terminal in order, so any other output to it calls for
 * forget() before the next paint.
 */
#include "terminal/terminal_painter.h"

#include <utility>

namespace zorva {

namespace {

// Steps back cheaper than a full cursor address.
constexpr int kMostStepsBack = 4;

}  // namespace

TerminalPainter::TerminalPainter(TerminalCodes codes) : codes_(std::move(codes)) {}

void TerminalPainter::forget() {
  drawnValid_ = false;
  lookKnown_ = false;
  row_ = column_ = -1;
}

TerminalPainter::Look TerminalPainter::lookOf(const Cell& cell) const {
  Look look;
  look.blink = cell.blinks();
  switch (codes_.colors) {
    case TerminalCodes::Colors::Sixteen:
      look.foreground = cell.color();
      look.background = cell.background();
      break;
    case TerminalCodes::Colors::Eight:
      // Colour 12 becomes foreground 4 with bold, as only eight foregrounds can be addressed.
      look.foreground = cell.color() & 7;
      look.background = cell.background();
      look.bold = cell.color() >= 8;
      break;
    case TerminalCodes::Colors::None:
      look.bold = cell.color() >= 8;
      look.reverse = cell.background() != 0;
      break;
  }
  return look;
}

void TerminalPainter::setLook(const Look& look, std::string& out) {
  if (lookKnown_ && look == look_) return;
  // An attribute is only switched off by resetting them all.
  if (!lookKnown_ || (look_.bold && !look.bold) || (look_.blink && !look.blink) ||
      (look_.reverse && !look.reverse)) {
    resetLook(out);
  }
  // A reset leaves -1 in look_ for both colours, so they count as changed and are sent again here;
  // the reset therefore has to come first.
  if (look.foreground >= 0 && look.foreground != look_.foreground) out += codes_.foreground[look.foreground];
  if (look.background >= 0 && look.background != look_.background) out += codes_.background[look.background];
  if (look.bold && !look_.bold) out += codes_.bold;
  if (look.blink && !look_.blink) out += codes_.blink;
  if (look.reverse && !look_.reverse) out += codes_.reverse;
  look_ = look;
}

void TerminalPainter::resetLook(std::string& out) {
  out += codes_.reset;
  look_ = Look{};
  lookKnown_ = true;
}

void TerminalPainter::moveTo(int row, int column, std::string& out) {
  if (row == row_ && column == column_) return;
  // From column 10 to 7 takes three steps back; to 5 it would take five, so the full address is
  // sent.
  if (row == row_ && column < column_ && column_ - column <= kMostStepsBack && !codes_.stepBack.empty()) {
    for (int i = column; i < column_; ++i) out += codes_.stepBack;
  } else {
    out += codes_.moveTo(row, column);
  }
  row_ = row;
  column_ = column;
}

void TerminalPainter::paint(const Screen& model, int top, int left, int columns, std::string& out) {
  if (top != drawnTop_ || left != drawnLeft_) drawnValid_ = false;
  // This returns before the final cursor move too, so the cursor follows the model only when the
  // generation differs.
  if (drawnValid_ && drawnGeneration_ == model.generation()) return;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = model.cell(column, row);
      Cell& was = drawn_[(row - 1) * kScreenColumns + column - 1];
      // While drawnValid_ is false every cell is sent, even one equal to its old copy.
      if (drawnValid_ && was == cell) continue;
      moveTo(top + row - 1, left + column - 1, out);
      setLook(lookOf(cell), out);
      out += codes_.glyphs[cell.code];
      was = cell;
      // In the terminal's last column the cursor waits to wrap: its place is
      // not to be trusted.
      if (++column_ >= columns) row_ = column_ = -1;
    }
  }
  drawnValid_ = true;
  drawnGeneration_ = model.generation();
  drawnTop_ = top;
  drawnLeft_ = left;
  moveTo(top + model.cursorScreenRow() - 1, left + model.cursorScreenColumn() - 1, out);
}

}  // namespace zorva
