#pragma once

#include <string>
#include <string_view>

namespace zorva {

// Text for a terminal that is not ours to command (the author's, reading a
// report): every control byte (below 32, and 127) is written as \x and two
// hex digits, so that no byte of a data file can move the cursor, retitle
// the window or clear the screen. Other bytes stay as they are.
std::string visibleText(std::string_view text);

}  // namespace zorva
