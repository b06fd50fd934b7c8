#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

// The key codes the terminal library reports for special keys. Mirrored
// here so that the decoding can be tested without the library's header;
// the decoder checks at compile time that they agree with it.
namespace curses_key {
inline constexpr int kDown = 0402;
inline constexpr int kUp = 0403;
inline constexpr int kLeft = 0404;
inline constexpr int kRight = 0405;
inline constexpr int kHome = 0406;
inline constexpr int kBackspace = 0407;
inline constexpr int kF0 = 0410;  // F(n) is kF0 + n
inline constexpr int kDeleteChar = 0512;
inline constexpr int kInsertChar = 0513;
inline constexpr int kPageDown = 0522;
inline constexpr int kPageUp = 0523;
inline constexpr int kEnter = 0527;
inline constexpr int kKeypadUpperLeft = 0534;   // keypad 7: Home
inline constexpr int kKeypadUpperRight = 0535;  // keypad 9: PgUp
inline constexpr int kKeypadLowerLeft = 0537;   // keypad 1: End
inline constexpr int kKeypadLowerRight = 0540;  // keypad 3: PgDn
inline constexpr int kBegin = 0542;
inline constexpr int kEnd = 0550;
inline constexpr int kFind = 0552;    // what some terminals send for Home
inline constexpr int kSelect = 0601;  // ... and for End
inline constexpr int kResize = 0632;
}  // namespace curses_key

// The keys a PC keyboard delivers for what the terminal sent: a character
// code, or 0 followed by the PC scan code for a key with no character. An
// empty answer is input the program does not know, to be dropped.

// A character: CR and LF are Enter (13), DEL and BS are Backspace (8),
// other codes 1 to 126 stand for themselves; 0 and everything above 126
// (letters beyond ASCII and the like) are dropped.
std::vector<int> dosKeysForCharacter(char32_t character);

// A special key of the terminal library: cursor keys, Home, End, PgUp,
// PgDn, Ins, Del and F1 to F10 give 0 and their scan code; Backspace and the
// keypad's Enter their characters; the rest, resizing included, nothing.
std::vector<int> dosKeysForKeyCode(int keyCode);

// What followed an Escape that the terminal library did not recognise
// itself: "[A", "OP", "[1~", "[15~", "[1;5C", "[[A" ... Modifiers are
// ignored. A sequence that names no key the program knows gives nothing.
std::vector<int> dosKeysForEscapeSequence(std::string_view afterEscape);

// Gathers what follows an Escape, a character at a time, until the sequence
// is whole, so that none of it is ever typed into the patient's line:
// - CSI (ESC [): parameters and intermediates up to the final byte (0x40 to
//   0x7E); ESC [ [ and a letter (the Linux console's F1 to F5);
// - SS3 (ESC O) and one character;
// - OSC, DCS, APC and PM (ESC ] P _ ^): a string up to BEL or the C1 ST
//   (0x9C); an Escape ends it too, and ESC \ (the usual ST) is a whole
//   sequence of its own.
// Any other character after the Escape, or one that cannot belong to the
// sequence begun, is Refused: it is input of its own, and the Escape (or the
// sequence before it) stands alone. A sequence longer than kLimit ends there.
class EscapeSequence {
 public:
  static constexpr std::size_t kLimit = 256;
  enum class Step { More, Whole, Refused };

  Step add(char32_t character);
  // What followed the Escape, as dosKeysForEscapeSequence takes it; a string
  // sequence keeps only its first character.
  const std::string& text() const { return text_; }
  // An OSC, DCS, APC or PM string: dropped whole, up to its terminator.
  bool isString() const;

 private:

  std::string text_;
  std::size_t length_ = 0;
};

// One reading of the terminal: a character, a special key the library
// decoded, or nothing when no more input came in time.
struct TerminalInput {
  enum class Kind { Nothing, Character, KeyCode };
  Kind kind = Kind::Nothing;
  int value = 0;
};

// The keys for an Escape the library did not match, reading what follows it
// with next(): alone it is the Escape key (27); a whole sequence gives the
// key it names, or nothing; a character refused after it is a key of its own,
// and a further Escape starts afresh.
std::vector<int> dosKeysAfterEscape(const std::function<TerminalInput()>& next);

// Everything a terminal sent in one piece, as UTF-8: characters as
// dosKeysForCharacter has them, escape sequences read as dosKeysAfterEscape
// reads them (an unknown one swallowed whole, a string up to its end), and
// an Escape that starts no sequence as the Escape key (27). A sequence other
// than a string cut off at the end counts as Escape followed by its characters.
std::vector<int> dosKeysForTerminalInput(std::string_view input);

}  // namespace zorva
