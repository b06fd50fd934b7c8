#pragma once

#include <cstdint>

namespace zorva {

// The Unicode character that shows a code page 437 code on a modern
// terminal: the glyphs of the PC's text screen, with the control codes 1-31
// and 127 drawn as their PC symbols (smileys, arrows, the house) and 0 as a
// blank.
char32_t cp437ToUnicode(std::uint8_t code);

// A plain ASCII stand-in for terminals that cannot show Unicode: box lines
// as + - |, shades and blocks as #, everything else unknown as ?.
char cp437ToAscii(std::uint8_t code);

}  // namespace zorva
