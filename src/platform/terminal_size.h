#pragma once

#include <string>

#include "console/console.h"

namespace zorva {

// The size of the terminal on standard output, in character cells; 0 by 0
// when it cannot be told.
struct TerminalSize {
  int columns = 0;
  int rows = 0;
  bool known() const { return columns > 0 && rows > 0; }
  bool fits() const { return columns >= kScreenColumns && rows >= kScreenRows; }
};

TerminalSize currentTerminalSize();

// Asks an xterm-like terminal to grow to at least 80x25 (CSI 8;rows;cols t,
// never shrinking it) and gives it a moment to do so; the size afterwards.
// Terminals that do not know the request ignore it.
TerminalSize askTerminalToGrow(TerminalSize size);

// The one line that refuses to start in too small a terminal; it fits in
// one row of an 80-column terminal.
std::string tooSmallRefusal(TerminalSize size);

}  // namespace zorva
