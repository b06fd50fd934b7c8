/*
 * Supplies the text of the title screen: two block-letter banners, and the message and percentage
 * for each step of the loading sequence. The banners are kept as drawings in plain characters, one
 * spelled out cell by cell and the other as counted runs, and both pass through blockGlyph to
 * become screen codes. Nothing here writes to the console or keeps state, so each result depends
 * on the arguments alone.
 */
#include "session/splash_banners.h"

#include <cctype>

namespace zorva {

namespace {

// Glyphs of the banners: '#' full block, '^' upper half, '_' lower half,
// ']' right half, '[' left half.
unsigned char blockGlyph(char c) {
  switch (c) {
    case '#': return 219;
    case '^': return 223;
    case '_': return 220;
    case ']': return 222;
    case '[': return 221;
    // Other characters stand for themselves, which is how the spaces in the drawings come through.
    default: return static_cast<unsigned char>(c);
  }
}

std::string glyphs(std::string_view drawing) {
  std::string row;
  for (char c : drawing) row.push_back(static_cast<char>(blockGlyph(c)));
  return row;
}

// A row given as runs of cells separated by '|': a count, then the glyph
// ("20 " is twenty spaces, "2#" two full blocks, "^" one upper half).
std::string runs(std::string_view cells) {
  std::string row;
  while (!cells.empty()) {
    // Without a further bar, find gives npos: substr then takes the whole rest and cells becomes
    // empty, which ends the loop.
    const std::size_t bar = cells.find('|');
    std::string_view run = cells.substr(0, bar);
    cells = bar == std::string_view::npos ? std::string_view() : cells.substr(bar + 1);
    int count = 0;
    std::size_t digits = 0;
    while (digits < run.size() && std::isdigit(static_cast<unsigned char>(run[digits])))
      count = count * 10 + (run[digits++] - '0');
    // A run without a count is one cell. The glyph is the run's last character, so a run must not
    // be empty: two bars side by side would call back() on nothing.
    if (digits == 0) count = 1;
    row.append(count, static_cast<char>(blockGlyph(run.back())));
  }
  return row;
}

// "QMX", seven blank columns, then "Zorva": the capitals five rows tall, the
// small letters four, in columns 11 to 67.
constexpr std::string_view kName[5][8] = {
    {" ____ ", "__   __", "__  __", "______", "     ", "    ", "     ", "     "},
    {"##  ##", "###_###", "^#__#^", "^^^_#^", " ___ ", "_ __", "__ __", " ___ "},
    {"##  ##", "## ^ ##", " ]##[ ", " _#^  ", "## ##", "##^^", "## ##", " __##"},
    {"## _#^", "##   ##", "_#^^#_", "##____", "## ##", "##  ", "]#_#[", "## ##"},
    {" ^^^#_", "^^   ^^", "^^  ^^", "^^^^^^", " ^^^ ", "^^  ", " ^^^ ", " ^^^^"},
};

}  // namespace

std::array<std::string, 5> nameBannerRows() {
  std::array<std::string, 5> rows;
  for (int r = 0; r < 5; ++r) {
    const auto& letter = kName[r];
    // The margin, the three capitals, the gap and the Z make 44 cells; the four small letters,
    // each after a blank, add 23, for 67 in every row. A changed letter must keep its width in all
    // five rows, or the columns to its right slip.
    std::string drawing = std::string(10, ' ') + std::string(letter[0]) + " " + std::string(letter[1]) + " " +
                          std::string(letter[2]) + std::string(7, ' ') + std::string(letter[3]);
    for (int i = 4; i < 8; ++i) {
      drawing += ' ';
      drawing += letter[i];
    }
    rows[r] = glyphs(drawing);
  }
  return rows;
}

std::array<std::string, 5> versionBannerRows() {
  // Rows end at their last run and are not padded to one width: the first has 52 cells, the second
  // 54.
  return {
      runs("20 |^|2#|^|1 |^|#|^|3 |4_|6 |4_|3 |4_"),
      runs("21 |]|#|[|1 |]|[|3 |2^|2 |2#|4 |2#|2 |2#|1 |2#|3 |^|1 "),
      runs("22 |2#|1 |#|6 |2^|#|_|4 |_|#|2^|#|_|1 |2#|2^|#|_"),
      runs("22 |]|2#|[|4 |2_|2 |2#|4 |2#|2 |2#|1 |2#|2 |2#"),
      runs("23 |2#|5 |^|#|2_|#|^|1 |2#|1 |^|#|2_|#|^|1 |^|#|2_|#|^"),
  };
}

std::string_view loadingMessage(int step) {
  struct Stage {
    int lastStep;
    std::string_view message;
  };
  static constexpr Stage kStages[] = {
      {3, "Checking for virtual mode..."},
      {8, "Finding free RAM space..."},
      {12, "Loading Zorva into XMS..."},
      {14, "Processing data file..."},
      {19, "Sorting by keyword inheritence..."},
      {22, "Looking for common entries..."},
      {33, "Loading into reserved memory..."},
      {36, "Evaluating FLOPS..."},
      {39, "Evaluating MIPS..."},
      {45, "Loading additional entries..."},
      {48, "Checking free space..."},
      {50, "Backing up stack..."},
      {52, "Modifying stack properties..."},
      {59, "Configuring dynamic memory..."},
      {63, "Checking for compatible modules..."},
      {69, "Verifying and fixing text and data segments..."},
      {75, "Optimizing memory segments..."},
      {78, "Setting final memory modules..."},
      {79, "Ready to run program..."},
  };
  // The first stage whose lastStep reaches the step wins, so the table must stay in ascending
  // order. Step 4 passes 3 and stops at 8, "Finding free RAM space..."; step 80 is beyond the last
  // entry and falls through to the empty text.
  for (const Stage& stage : kStages)
    if (step <= stage.lastStep) return stage.message;
  return {};
}

// Works in whole numbers, 125 hundredths of a percent a step. Step 1 gives 130 / 10 = 13, shown as
// "1.3%"; step 79 gives 9880 / 10 = 988, "98.8%"; step 80 reaches 1000 and takes the fixed text.
std::string loadingPercentage(int step) {
  // 1.25 per step, shown to one decimal with a final 5 rounded up.
  const int tenths = (125 * step + 5) / 10;
  if (tenths >= 1000) return " 100% ";
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

}  // namespace zorva
