#include "terminal/key_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorva {
namespace {

using Keys = std::vector<int>;

TEST(KeyDecodingTest, CharactersAsAPcKeyboardGivesThem) {
  const struct {
    char32_t character;
    Keys keys;
  } cases[] = {
      {'a', {'a'}},   {'Z', {'Z'}},  {' ', {' '}},   {'~', {'~'}},   {'\r', {13}},     {'\n', {13}},
      {127, {8}},     {8, {8}},      {27, {27}},     {3, {3}},       {'\t', {9}},      {0, {}},
      {0xE9, {}},     {0x80, {}},    {0x263A, {}},   {0x1F600, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(dosKeysForCharacter(c.character), c.keys) << int(c.character);
}

TEST(KeyDecodingTest, SpecialKeysGiveZeroAndTheirScanCode) {
  namespace k = curses_key;
  const struct {
    int keyCode;
    Keys keys;
  } cases[] = {
      {k::kUp, {0, 72}},         {k::kDown, {0, 80}},          {k::kLeft, {0, 75}},
      {k::kRight, {0, 77}},      {k::kHome, {0, 71}},          {k::kEnd, {0, 79}},
      {k::kPageUp, {0, 73}},     {k::kPageDown, {0, 81}},      {k::kInsertChar, {0, 82}},
      {k::kDeleteChar, {0, 83}}, {k::kF0 + 1, {0, 59}},        {k::kF0 + 5, {0, 63}},
      {k::kF0 + 10, {0, 68}},    {k::kF0 + 11, {}},            {k::kF0, {}},
      {k::kFind, {0, 71}},       {k::kSelect, {0, 79}},        {k::kKeypadUpperLeft, {0, 71}},
      {k::kKeypadUpperRight, {0, 73}}, {k::kKeypadLowerLeft, {0, 79}}, {k::kKeypadLowerRight, {0, 81}},
      {k::kBackspace, {8}},      {k::kEnter, {13}},            {k::kResize, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(dosKeysForKeyCode(c.keyCode), c.keys) << std::oct << c.keyCode;
}

TEST(KeyDecodingTest, EscapeSequencesTheLibraryLeftAlone) {
  const struct {
    const char* afterEscape;
    Keys keys;
  } cases[] = {
      {"[A", {0, 72}},     {"[B", {0, 80}},     {"[C", {0, 77}},     {"[D", {0, 75}},
      {"OA", {0, 72}},     {"OD", {0, 75}},     {"[H", {0, 71}},     {"[F", {0, 79}},
      {"OH", {0, 71}},     {"OF", {0, 79}},     {"[1~", {0, 71}},    {"[7~", {0, 71}},
      {"[4~", {0, 79}},    {"[8~", {0, 79}},    {"[2~", {0, 82}},    {"[3~", {0, 83}},
      {"[5~", {0, 73}},    {"[6~", {0, 81}},    {"OP", {0, 59}},     {"OS", {0, 62}},
      {"[11~", {0, 59}},   {"[15~", {0, 63}},   {"[17~", {0, 64}},   {"[21~", {0, 68}},
      {"[[A", {0, 59}},    {"[[E", {0, 63}},    {"[1;5C", {0, 77}},  {"[3;2~", {0, 83}},
      {"[1;2P", {0, 59}},  {"[16~", {}},        {"[23~", {}},        {"[2;5A", {}},
      {"[Z", {}},          {"[?1h", {}},        {"[", {}},           {"O", {}},
      {"x", {}},           {"[[F", {}},         {"[200~", {}},       {"OZ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(dosKeysForEscapeSequence(c.afterEscape), c.keys) << c.afterEscape;
}

// What the terminal sends after an Escape, read a character at a time, and
// then nothing more.
Keys afterEscape(const std::string& sent) {
  std::size_t at = 0;
  return dosKeysAfterEscape([&] {
    if (at == sent.size()) return TerminalInput{};
    return TerminalInput{TerminalInput::Kind::Character, static_cast<unsigned char>(sent[at++])};
  });
}

TEST(KeyDecodingTest, WholeSequencesAfterAnEscapeAreSwallowed) {
  const std::string longCsi = "[" + std::string(40, '9') + ";;" + std::string(40, '1') + "m";
  const struct {
    std::string sent;
    Keys keys;
  } cases[] = {
      {"", {27}},                                    // the Escape key alone
      {"a", {27, 'a'}},                              // Escape, then a key typed at once
      {"\x1b", {27, 27}},                            // Escape twice
      {"[A", {0, 72}},                               // a cursor key
      {"[1;5Cx", {0, 77}},                           // the sequence ends at its final byte
      {"[99999;;X", {}},                             // a CSI no key has
      {longCsi, {}},                                 // a long one
      {"[?1049h", {}},                               // private parameters
      {"[200~", {}},                                 // the start of a paste
      {"[1;\r", {13}},                               // cut short by Enter: the Enter counts
      {"]0;PWNED\x07", {}},                          // OSC up to BEL
      {"]0;PWNED\x1b\\", {}},                        // ... or up to ESC backslash
      {"]11;rgb:0000/0000/0000\x1b\\", {}},          // a terminal's answer
      {"Pq#0;2;0;0;0#0~~@@\x1b\\", {}},              // DCS
      {"_Gi=1;OK\x1b\\", {}},                        // APC
      {"]0;title\x1b[A", {0, 72}},                   // an Escape ends the string and starts afresh
      {"OP", {0, 59}},                               // SS3
      {"[[A", {0, 59}},                              // the Linux console's F1
  };
  for (const auto& c : cases) EXPECT_EQ(afterEscape(c.sent), c.keys) << c.sent;
}

TEST(KeyDecodingTest, AnEndlessSequenceEndsAtTheLimit) {
  // Nothing of an unterminated string is typed up to the limit; what comes
  // after it is input again, so a lost terminator cannot swallow the rest.
  std::string sent = "]" + std::string(EscapeSequence::kLimit - 1, 'x');
  EXPECT_EQ(afterEscape(sent), Keys{});
  std::size_t reads = 0;
  const Keys keys = dosKeysAfterEscape([&] {
    return TerminalInput{TerminalInput::Kind::Character, reads++ == 0 ? ']' : 'x'};
  });
  EXPECT_EQ(keys, Keys{});
  EXPECT_EQ(reads, EscapeSequence::kLimit + 1);
  const std::string csi = "[" + std::string(EscapeSequence::kLimit + 10, '1');
  EXPECT_EQ(afterEscape(csi), Keys{}) << "the limit's character ends it";
}

TEST(KeyDecodingTest, ASpecialKeyCutsASequenceShort) {
  int call = 0;
  const Keys keys = dosKeysAfterEscape([&] {
    ++call;
    if (call == 1) return TerminalInput{TerminalInput::Kind::Character, '['};
    return TerminalInput{TerminalInput::Kind::KeyCode, curses_key::kUp};
  });
  EXPECT_EQ(keys, (Keys{0, 72}));
}

// What a page or a terminal hands over at once: a pasted word, a key that
// sends a sequence, a lone Escape, letters beyond ASCII.
TEST(KeyDecodingTest, TerminalInputSplitsIntoKeys) {
  const struct {
    const char* input;
    Keys keys;
  } cases[] = {
      {"dan\r", {'d', 'a', 'n', 13}},
      {"\x1b[A\x1b[B", {0, 72, 0, 80}},
      {"\x1bOPx", {0, 59, 'x'}},
      {"\x1b[15~\x1b[3~", {0, 63, 0, 83}},
      {"\x1b[1;5C", {0, 77}},
      {"\x1b", {27}},
      {"\x1b\x1b[D", {27, 0, 75}},
      {"\x1bq", {27, 'q'}},
      {"\x1b[", {27, '['}},
      {"\x1b[Z!", {'!'}},
      {"\x1b[99999;;Xok", {'o', 'k'}},
      {"\x1b]0;PWNED\x07ok", {'o', 'k'}},
      {"\x1b]0;PWNED\x1b\\ok", {'o', 'k'}},
      {"\x1b]0;PWNED", {}},
      {"\x7f\x08", {8, 8}},
      {"caf\xc3\xa9!", {'c', 'a', 'f', '!'}},
      {"\xe2\x98\xba\xf0\x9f\x98\x80ok", {'o', 'k'}},
      {"\xc3", {}},
      {"\xa9" "a", {'a'}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(dosKeysForTerminalInput(c.input), c.keys) << c.input;
}

}  // namespace
}  // namespace zorva
