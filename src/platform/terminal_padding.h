#pragma once

#include <string>

namespace zorva {

// A capability of the terminal's description as it goes to the terminal:
// through tputs, which turns the description's delays ($<5>) into padding
// where the terminal needs it and drops them where it does not. Needs the
// terminal library started on the terminal.
std::string padded(const std::string& code);

}  // namespace zorva
