#include "terminal/key_decoding.h"

#include <string>
#include <utility>
#include <vector>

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

bool EscapeSequence::isString() const {
  return !text_.empty() && std::string_view("]P_^").find(text_[0]) != std::string_view::npos;
}

EscapeSequence::Step EscapeSequence::add(char32_t character) {
  if (text_.empty()) {
    if (std::u32string_view(U"[O]P_^\\").find(character) == std::u32string_view::npos) return Step::Refused;
    text_.push_back(static_cast<char>(character));
    length_ = 1;
    return character == '\\' ? Step::Whole : Step::More;  // ESC \ alone: the end of a string
  }
  if (++length_ > kLimit) return Step::Whole;
  if (isString()) {
    // The string itself is dropped; only its end matters. An Escape ends it
    // and starts what follows (ESC \, the usual end).
    if (character == 27) return Step::Refused;
    return character == 7 || character == 0x9C ? Step::Whole : Step::More;
  }
  if (character < 0x20 || character > 0x7E) return Step::Refused;
  text_.push_back(static_cast<char>(character));
  if (text_[0] == 'O') return Step::Whole;
  if (text_ == "[[") return Step::More;
  if (text_.size() == 3 && text_.starts_with("[[")) return Step::Whole;
  return character >= 0x40 ? Step::Whole : Step::More;
}

std::vector<int> dosKeysAfterEscape(const std::function<TerminalInput()>& next) {
  using Kind = TerminalInput::Kind;
  std::vector<int> keys;
  auto add = [&keys](const std::vector<int>& more) { keys.insert(keys.end(), more.begin(), more.end()); };
  for (;;) {
    EscapeSequence sequence;
    TerminalInput input;
    EscapeSequence::Step step = EscapeSequence::Step::More;
    while (step == EscapeSequence::Step::More) {
      input = next();
      if (input.kind != Kind::Character) break;
      step = sequence.add(static_cast<char32_t>(input.value));
    }
    if (sequence.text().empty()) keys.push_back(27);
    add(dosKeysForEscapeSequence(sequence.text()));
    if (input.kind == Kind::Nothing || step == EscapeSequence::Step::Whole) return keys;
    if (input.kind == Kind::KeyCode) {
      add(dosKeysForKeyCode(input.value));
      return keys;
    }
    if (input.value != 27) {
      add(dosKeysForCharacter(static_cast<char32_t>(input.value)));
      return keys;
    }
  }
}

std::vector<int> dosKeysForTerminalInput(std::string_view input) {
  std::vector<int> keys;
  auto add = [&keys](const std::vector<int>& more) { keys.insert(keys.end(), more.begin(), more.end()); };
  while (!input.empty()) {
    if (input[0] != '\x1b') {
      const auto [character, length] = utf8Character(input);
      add(dosKeysForCharacter(character));
      input.remove_prefix(length);
      continue;
    }
    // The same reading as after an Escape from the terminal; a refused
    // character is not taken, so it counts as a key (or an Escape) of its own.
    EscapeSequence sequence;
    std::string_view rest = input.substr(1);
    EscapeSequence::Step step = EscapeSequence::Step::More;
    while (step == EscapeSequence::Step::More && !rest.empty()) {
      const auto [character, length] = utf8Character(rest);
      step = sequence.add(character);
      if (step != EscapeSequence::Step::Refused) rest.remove_prefix(length);
    }
    if (step == EscapeSequence::Step::More && !sequence.isString()) {
      // Cut off at the end of the piece: the Escape key, then its characters.
      keys.push_back(27);
      input.remove_prefix(1);
      continue;
    }
    if (sequence.text().empty()) keys.push_back(27);
    add(dosKeysForEscapeSequence(sequence.text()));
    input = rest;
  }
  return keys;
}

}  // namespace zorva
