#include "platform/key_decoding.h"

#include <string>
#include <utility>

namespace zorva {

namespace {

// PC scan codes.
constexpr int kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77;
constexpr int kScanHome = 71, kScanEnd = 79, kScanPageUp = 73, kScanPageDown = 81;
constexpr int kScanInsert = 82, kScanDelete = 83, kScanF1 = 59;

struct KeyCodeScan {
  int keyCode;
  int scanCode;
};

namespace k = curses_key;

constexpr KeyCodeScan kKeyCodeScans[] = {
    {k::kUp, kScanUp},          {k::kDown, kScanDown},         {k::kLeft, kScanLeft},
    {k::kRight, kScanRight},    {k::kHome, kScanHome},         {k::kKeypadUpperLeft, kScanHome},
    {k::kFind, kScanHome},      {k::kBegin, kScanHome},        {k::kEnd, kScanEnd},
    {k::kKeypadLowerLeft, kScanEnd},        {k::kSelect, kScanEnd},         {k::kPageUp, kScanPageUp},
    {k::kKeypadUpperRight, kScanPageUp},    {k::kPageDown, kScanPageDown},  {k::kKeypadLowerRight, kScanPageDown},
    {k::kInsertChar, kScanInsert},          {k::kDeleteChar, kScanDelete},
};

// The last letter of CSI and SS3 cursor sequences: ESC [ A, ESC O A.
struct FinalScan {
  char final;
  int scanCode;
};

constexpr FinalScan kFinalScans[] = {
    {'A', kScanUp},   {'B', kScanDown},      {'C', kScanRight},      {'D', kScanLeft},
    {'H', kScanHome}, {'F', kScanEnd},       {'P', kScanF1},         {'Q', kScanF1 + 1},
    {'R', kScanF1 + 2}, {'S', kScanF1 + 3},
};

// The number of ESC [ n ~ sequences.
struct TildeScan {
  int number;
  int scanCode;
};

constexpr TildeScan kTildeScans[] = {
    {1, kScanHome},       {7, kScanHome},       {4, kScanEnd},        {8, kScanEnd},
    {2, kScanInsert},     {3, kScanDelete},     {5, kScanPageUp},     {6, kScanPageDown},
    {11, kScanF1},        {12, kScanF1 + 1},    {13, kScanF1 + 2},    {14, kScanF1 + 3},
    {15, kScanF1 + 4},    {17, kScanF1 + 5},    {18, kScanF1 + 6},    {19, kScanF1 + 7},
    {20, kScanF1 + 8},    {21, kScanF1 + 9},
};

std::vector<int> scan(int scanCode) { return {0, scanCode}; }

// The length of the escape sequence at the start of afterEscape, or 0 when
// none is complete there: ESC O and one character; ESC [ [ and a letter;
// ESC [, parameter bytes and a final byte.
std::size_t sequenceLength(std::string_view afterEscape) {
  if (afterEscape.size() < 2) return 0;
  if (afterEscape[0] == 'O') return 2;
  if (afterEscape[0] != '[') return 0;
  if (afterEscape[1] == '[') return afterEscape.size() >= 3 ? 3 : 0;
  for (std::size_t i = 1; i < afterEscape.size(); ++i) {
    const char c = afterEscape[i];
    if (c >= 0x40 && c <= 0x7E) return i + 1;
    if (c < 0x20 || c > 0x3F) return 0;
  }
  return 0;
}

// The UTF-8 character at the start of text and its length in bytes; a
// malformed byte is taken alone, as a character the program drops.
std::pair<char32_t, std::size_t> utf8Character(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size()) return {0xFFFD, 1};
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    character = (character << 6) | (next & 0x3F);
  }
  return {character, length};
}

std::vector<int> byFinal(char final) {
  for (const FinalScan& f : kFinalScans) {
    if (f.final == final) return scan(f.scanCode);
  }
  return {};
}

}  // namespace

std::vector<int> dosKeysForCharacter(char32_t character) {
  if (character == '\r' || character == '\n') return {13};
  if (character == 127 || character == 8) return {8};
  if (character == 0 || character > 126) return {};
  return {static_cast<int>(character)};
}

std::vector<int> dosKeysForKeyCode(int keyCode) {
  if (keyCode == k::kBackspace) return {8};
  if (keyCode == k::kEnter) return {13};
  if (keyCode > k::kF0 && keyCode <= k::kF0 + 10) return scan(kScanF1 + keyCode - k::kF0 - 1);
  for (const KeyCodeScan& k : kKeyCodeScans) {
    if (k.keyCode == keyCode) return scan(k.scanCode);
  }
  return {};
}

std::vector<int> dosKeysForEscapeSequence(std::string_view afterEscape) {
  if (afterEscape.size() == 2 && afterEscape[0] == 'O') return byFinal(afterEscape[1]);
  // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
  if (afterEscape.size() == 3 && afterEscape.substr(0, 2) == "[[") {
    const char letter = afterEscape[2];
    if (letter >= 'A' && letter <= 'E') return scan(kScanF1 + letter - 'A');
    return {};
  }
  if (afterEscape.size() < 2 || afterEscape[0] != '[') return {};
  const char final = afterEscape.back();
  // Parameters: digits and semicolons; the first number names the key, a
  // second one only adds Shift, Ctrl or Alt, which the program ignores.
  const std::string_view parameters = afterEscape.substr(1, afterEscape.size() - 2);
  if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) return {};
  const std::string_view first = parameters.substr(0, parameters.find(';'));
  if (final != '~') {
    if (!first.empty() && first != "1") return {};
    return byFinal(final);
  }
  if (first.empty() || first.size() > 2) return {};
  const int number = std::stoi(std::string(first));
  for (const TildeScan& t : kTildeScans) {
    if (t.number == number) return scan(t.scanCode);
  }
  return {};
}

std::vector<int> dosKeysForTerminalInput(std::string_view input) {
  std::vector<int> keys;
  while (!input.empty()) {
    std::vector<int> found;
    std::size_t used = 1;
    if (input[0] == '\x1b') {
      const std::size_t length = sequenceLength(input.substr(1));
      if (length > 0) {
        found = dosKeysForEscapeSequence(input.substr(1, length));
        used += length;
      } else {
        found = {27};
      }
    } else {
      const auto [character, length] = utf8Character(input);
      found = dosKeysForCharacter(character);
      used = length;
    }
    keys.insert(keys.end(), found.begin(), found.end());
    input.remove_prefix(used);
  }
  return keys;
}

}  // namespace zorva
