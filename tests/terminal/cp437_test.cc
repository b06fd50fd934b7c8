/*
 * Checks the two mappings of the 256 codes, to Unicode and to plain ASCII. Sample tables pin
 * chosen codes, and sweeps over the range hold rules that a table could miss.
 */
#include "terminal/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace zorva {
namespace {

TEST(Cp437Test, ShowsThePcGlyphs) {
  const struct {
    int code;
    char32_t glyph;
  } cases[] = {
      {0, U' '},       {1, U'\u263A'},  {3, U'\u2665'},  {7, U'\u2022'},  {13, U'\u266A'},
      {27, U'\u2190'}, {31, U'\u25BC'}, {32, U' '},      {65, U'A'},      {126, U'~'},
      {127, U'\u2302'}, {128, U'\u00C7'}, {176, U'\u2591'}, {179, U'\u2502'}, {196, U'\u2500'},
      {201, U'\u2554'}, {205, U'\u2550'}, {219, U'\u2588'}, {223, U'\u2580'}, {225, U'\u00DF'},
      {240, U'\u2261'}, {248, U'\u00B0'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.glyph) << c.code;
}

// Code 0 is left out because it shows the same blank as 32.
TEST(Cp437Test, EveryCodeHasItsOwnPrintableGlyph) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_GE(glyph, U' ') << "nothing raw reaches the terminal: " << code;
    // Rules out DEL and the control characters from 0x80 to 0x9F; the no-break space of code 255,
    // 0xA0, just passes.
    EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0) << code;
    if (code != 32) {
      EXPECT_TRUE(seen.insert(glyph).second) << "twice: " << code;
    }
  }
}

TEST(Cp437Test, AsciiStandInsKeepFramesReadable) {
  const struct {
    int code;
    char shown;
  } cases[] = {{65, 'A'}, {0, ' '}, {196, '-'}, {205, '-'}, {179, '|'}, {186, '|'}, {201, '+'},
               {197, '+'}, {219, '#'}, {177, '#'}, {240, '='}, {248, 'o'}, {130, '?'}, {1, '?'}};
  for (const auto& c : cases) EXPECT_EQ(cp437ToAscii(static_cast<std::uint8_t>(c.code)), c.shown) << c.code;
  for (int code = 0; code < 256; ++code) {
    const char shown = cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(shown >= 32 && shown < 127) << code;
  }
}

}  // namespace
}  // namespace zorva
