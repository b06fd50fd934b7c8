#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "console/screen.h"

namespace zorva {

// What the terminal's description says to send. Rows and columns count
// from 0, as the terminal does.
struct TerminalCodes {
  enum class Colors { None, Eight, Sixteen };
  Colors colors = Colors::Sixteen;
  std::string reset;                        // every attribute off
  std::array<std::string, 16> foreground;   // 8-15 only with sixteen colours
  std::array<std::string, 8> background;
  std::string bold;
  std::string blink;
  std::string reverse;
  std::string stepBack;                     // one column left
  std::function<std::string(int row, int column)> moveTo;
  std::array<std::string, 256> glyphs;      // each CP437 code as the terminal shows it
};

// Turns the screen model into the terminal's bytes, sending only what
// changed since the last paint: the cells that differ, a colour only where it
// differs from the one in force, the cursor moved only where it is not
// already (a step back where that is shorter). Nothing is reset at the end of
// a paint, so typing one character in place costs a colour, the glyph and a
// step back.
class TerminalPainter {
 public:
  explicit TerminalPainter(TerminalCodes codes);

  // The terminal was cleared or written by someone else: nothing drawn is
  // known, nor where its cursor is or which attributes are in force.
  void forget();
  // Appends what makes a terminal of that many columns show model with its
  // top-left cell at (top, left), the terminal's cursor at the model's cursor.
  void paint(const Screen& model, int top, int left, int columns, std::string& out);
  // Appends the reset of every attribute, which leaves the terminal as the
  // terminal library expects to find it.
  void resetLook(std::string& out);

 private:
  // A cell's colours as this terminal shows them.
  struct Look {
    int foreground = -1;  // -1: as after a reset
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Look&) const = default;
  };
  Look lookOf(const Cell& cell) const;
  void setLook(const Look& look, std::string& out);
  void moveTo(int row, int column, std::string& out);

  TerminalCodes codes_;
  std::array<Cell, kScreenColumns * kScreenRows> drawn_{};
  bool drawnValid_ = false;
  std::uint64_t drawnGeneration_ = 0;
  int drawnTop_ = -1;
  int drawnLeft_ = -1;
  bool lookKnown_ = false;
  Look look_;
  int row_ = -1;  // the terminal's cursor; -1 when not known
  int column_ = -1;
};

}  // namespace zorva
