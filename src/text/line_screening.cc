#include "text/line_screening.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/random.h"
#include "common/words.h"
#include "text/text_parts.h"

namespace zorva {

namespace {

struct SwearWord {
  std::string_view entry;
  int range;
  int divisor;
};

// In the order in which they are tested.
constexpr std::array<SwearWord, 16> kSwearWords{{
    {"FUCK", 3, 2},
    {"BLOW YOUR", 2, 3},
    {"BLOW MY", 2, 3},
    {"DICK", 3, 2},
    {"BITCH", 3, 2},
    {"SUCK", 3, 2},
    {"COCK", 3, 2},
    {"SHIT", 3, 3},
    {"DAMN", 2, 3},
    {"KILL", 2, 4},
    {"ASS", 2, 3},
    {"HELL", 2, 3},
    {"PUSSY", 3, 2},
    {"TITS", 3, 2},
    {"CUM", 3, 2},
    {"WHORE", 2, 2},
}};

struct ApologyRow {
  std::array<std::string_view, 4> phrases;  // unused places are empty
  int range;
};

constexpr std::array<ApologyRow, 3> kApologyPhrases{{
    {{"SORRY"}, 3},
    {{"EXCUSE ME"}, 4},
    {{"I APOLOGIZE", "I AM APOLOGIZING", "I'M APOLOGIZING", "IM APOLOGIZING"}, 4},
}};

// The capitals a text holds, one bit for each of A to Z: a text without
// every capital of a phrase cannot hold the phrase.
constexpr std::uint32_t capitalsOf(std::string_view text) {
  std::uint32_t letters = 0;
  for (const char c : text)
    if (isCapital(c)) letters |= std::uint32_t{1} << (c - 'A');
  return letters;
}
constexpr bool mayHold(std::uint32_t letters, std::uint32_t needed) { return (letters & needed) == needed; }

constexpr std::array<std::uint32_t, kSwearWords.size()> kSwearCapitals = [] {
  std::array<std::uint32_t, kSwearWords.size()> capitals{};
  for (std::size_t i = 0; i < kSwearWords.size(); ++i) capitals[i] = capitalsOf(kSwearWords[i].entry);
  return capitals;
}();

// Worked out at start-up: GCC 12 does not read kApologyPhrases in a constant expression.
const auto kApologyCapitals = [] {
  std::array<std::array<std::uint32_t, 4>, kApologyPhrases.size()> capitals{};
  std::size_t r = 0;
  for (const ApologyRow& row : kApologyPhrases) {
    std::size_t p = 0;
    for (const std::string_view phrase : row.phrases) capitals[r][p++] = capitalsOf(phrase);
    ++r;
  }
  return capitals;
}();

// A bad-English run of letters is one longer than this.
constexpr int kLongestWord = 17;

constexpr std::array<bool, 256> kSentenceMarks = [] {
  std::array<bool, 256> marks{};
  for (const unsigned char c : {'!', '?', '.', ',', ';'}) marks[c] = true;
  return marks;
}();

bool isSentenceMark(unsigned char c) { return kSentenceMarks[c]; }

// What each byte of the typed line becomes in the clean line: the marks a
// space, the grave accent an apostrophe, everything else itself.
constexpr std::array<unsigned char, 256> kCleaned = [] {
  std::array<unsigned char, 256> cleaned{};
  for (int c = 0; c < 256; ++c) cleaned[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  for (const unsigned char c : {'.', ',', '!', '?', '|', ':', '"', ';'}) cleaned[c] = ' ';
  cleaned['`'] = '\'';
  return cleaned;
}();

bool isVowel(unsigned char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

int textLength(const RawLine& rawLine) {
  int n = 0;
  while (n < kRawLineSize && rawLine[n] != 0) ++n;
  return n;
}

std::string_view typedText(const RawLine& rawLine) {
  return std::string_view(reinterpret_cast<const char*>(rawLine.data()), textLength(rawLine));
}

// The typed line with the marks made spaces and the grave accent an
// apostrophe, not yet trimmed or upper-cased.
void cleanLineOf(const RawLine& rawLine, ShortText& cleanLine) {
  cleanLine = typedText(rawLine);
  for (char& c : cleanLine.chars()) c = static_cast<char>(kCleaned[static_cast<unsigned char>(c)]);
}

// The clean line of the turn, kept from one turn to the next so that its
// buffer is reused.
ShortText& cleanLineScratch() {
  thread_local ShortText cleanLine;
  return cleanLine;
}

// text in capitals between two spaces, cut at 255 characters.
void padInCapitals(std::string_view text, ShortText& padded) {
  padded = " ";
  padded.append(text);
  padded.append(' ');
  upperCaseInPlace(padded);
}

void screenLine(const ShortText& cleanLine, ShortText& patientLine) {
  std::string_view kept = cleanLine.view();
  while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
  padInCapitals(kept, patientLine);
  if (patientLine == " Q ") patientLine = " QUIT ";
}

}  // namespace

void prepareRawLine(RawLine& rawLine) {
  // A space after each run of marks; the tail of zero bytes moves on with
  // every space put in, and what passes the end of the buffer is lost.
  // Zero bytes stay as they are, so the work ends at the last byte that is not one.
  int used = kRawLineSize;
  // Most of the buffer is the tail of zeros: passed eight bytes at a time.
  for (std::uint64_t word = 0; used >= 8; used -= 8) {
    std::memcpy(&word, rawLine.data() + used - 8, sizeof word);
    if (word != 0) break;
  }
  while (used > 0 && rawLine[used - 1] == 0) --used;
  // The typed text is copied aside, then the line is written back over the
  // buffer in one pass: each byte of the spaced line as it comes, and of a
  // run of spaces only the first.
  std::array<unsigned char, kRawLineSize + 1> typed;
  std::memcpy(typed.data(), rawLine.data(), static_cast<std::size_t>(used));
  typed[static_cast<std::size_t>(used)] = 0;
  rawLine.fill(0);
  int out = 0;   // bytes of the spaced line so far
  int kept = 0;  // bytes written back
  bool zeroSeen = false;
  bool lastKept = false;
  unsigned char previous = 0;
  auto put = [&](unsigned char c) {
    if (out == kRawLineSize) return;
    zeroSeen = zeroSeen || c == 0;
    lastKept = c != ' ' || out == 0 || previous != ' ';
    if (lastKept) rawLine[kept++] = c;
    previous = c;
    ++out;
  };
  for (int i = 0; i < used; ++i) {
    const unsigned char c = typed[i];
    put(c);
    if (isSentenceMark(c) && !isSentenceMark(typed[i + 1])) put(' ');
  }
  // A spaced line that fills the whole buffer loses its last byte, so that
  // a zero byte ends it.
  if (out == kRawLineSize && !zeroSeen && lastKept) rawLine[kept - 1] = 0;
}

bool lineIsBlank(const RawLine& rawLine) {
  for (unsigned char c : rawLine)
    if (c != ' ' && c != 0) return false;
  return true;
}

bool lineHasLetter(const RawLine& rawLine) {
  for (unsigned char c : rawLine)
    if (isLetter(c)) return true;
  return false;
}

ShortText screenedLineOf(const RawLine& rawLine) {
  ShortText& cleanLine = cleanLineScratch();
  cleanLineOf(rawLine, cleanLine);
  ShortText patientLine;
  screenLine(cleanLine, patientLine);
  return patientLine;
}

bool buildTurnLines(TurnLines& lines) {
  ShortText& cleanLine = cleanLineScratch();
  cleanLineOf(lines.rawLine, cleanLine);
  // Checked before anything is upper-cased or trimmed: only the three small
  // letters alone end the program.
  if (cleanLine == "qxq") {
    lines.fullLine = typedText(lines.rawLine);
    return true;
  }
  screenLine(cleanLine, lines.patientLine);

  padInCapitals(typedText(lines.rawLine), lines.fullLine);
  int leading = 0;
  while (leading < lines.fullLine.length() && lines.fullLine.at(leading + 1) == ' ') ++leading;
  if (leading > 1) lines.fullLine.erase(1, leading - 1);
  return false;
}

int swearPenalty(const ShortText& patientLine, std::uint16_t turnCount, Random& random) {
  const std::uint32_t letters = capitalsOf(patientLine.view());
  int points = 0;
  for (std::size_t i = 0; i < kSwearWords.size(); ++i) {
    const SwearWord& word = kSwearWords[i];
    if (mayHold(letters, kSwearCapitals[i]) && patientLine.contains(word.entry))
      points += random.random(word.range) + turnCount / word.divisor;
  }
  return points;
}

int apologyCredit(const ShortText& patientLine, Random& random) {
  const std::uint32_t letters = capitalsOf(patientLine.view());
  int points = 0;
  for (std::size_t r = 0; r < kApologyPhrases.size(); ++r) {
    const ApologyRow& row = kApologyPhrases[r];
    bool found = false;
    for (std::size_t p = 0; p < row.phrases.size(); ++p) {
      const std::string_view phrase = row.phrases[p];
      if (!phrase.empty() && mayHold(letters, kApologyCapitals[r][p]) && patientLine.contains(phrase)) found = true;
    }
    if (found) points += random.random(row.range);
  }
  return points;
}

bool isBadEnglish(const ShortText& patientLine) {
  const std::string_view line = patientLine.view();
  int run = 0;
  int same = 0;  // the same capital so many times in a row
  int vowels = 0;
  int consonants = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (!isCapital(c)) {
      run = 0;
      continue;
    }
    same = i > 0 && line[i - 1] == line[i] ? same + 1 : 1;
    if (same == 4 || ++run > kLongestWord) return true;
    if (isVowel(c))
      ++vowels;
    else
      ++consonants;
  }

  if (vowels > 0 && consonants > 4 && consonants / vowels > 5) return true;
  return vowels == 0 && consonants > 4;
}

}  // namespace zorva
