#pragma once

#include <string>
#include <string_view>

namespace zorva {

// The one line that refuses a terminal whose description (TERM and its
// terminfo entry) cannot show the screen: an unknown type, or one without
// cursor addressing such as "dumb". Empty when the terminal will do. Reads
// the description only; nothing is written to the terminal.
std::string terminalTypeRefusal();

// The refusal of an unknown terminal type (TERM), in one row.
std::string unknownTerminalRefusal();

// Whether asking the terminal to grow (the xterm request CSI 8;rows;cols t)
// can work: only an xterm-like type understands it, and tmux or screen in
// between keep their own size whatever the program asks.
bool resizeRequestCanWork(std::string_view type, bool multiplexed);

// The same for this process's terminal: TERM, and TMUX or STY when set.
bool resizeRequestCanWorkHere();

}  // namespace zorva
