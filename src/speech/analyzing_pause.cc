#include "speech/analyzing_pause.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/outside.h"
#include "common/random.h"
#include "console/console.h"

namespace zorva {

namespace {

constexpr int kMsPerStep = 30;
constexpr int kRuleRow = 24;
constexpr int kLastWindowRow = 23;
constexpr unsigned char kRuleCharacter = 196;
constexpr std::string_view kIndicator = "Analyzing...";
constexpr int kIndicatorColumn = 34;
constexpr int kEraseColumn = 33;
constexpr int kEraseWidth = 13;

// What a draw of random(21) does to the number of steps; other draws leave
// it as it is.
struct StepScale {
  int draw;
  int multiply;
  int divide;
};
constexpr std::array<StepScale, 5> kStepScales = {{
    {1, 2, 1},
    {4, 4, 1},
    {2, 1, 3},
    {3, 1, 2},
    {5, 1, 5},
}};

int scaledSteps(int steps, int draw) {
  auto scale = std::find_if(kStepScales.begin(), kStepScales.end(),
                            [draw](const StepScale& s) { return s.draw == draw; });
  return scale == kStepScales.end() ? steps : steps * scale->multiply / scale->divide;
}

}  // namespace

void analyzingPause(std::uint16_t duration, int top, Outside& outside) {
  Console& console = outside.console;
  Random& random = outside.random;
  const int steps = scaledSteps(duration / kMsPerStep, random.random(21));
  const int row = console.cursorRow();

  // Rows 24 and 25 are the window: row 1 of it is the rule, row 2 the status line.
  console.setWindow(1, kRuleRow, kScreenColumns, kScreenRows);
  console.setTextColor(kWhite);
  console.moveCursor(1, 1);
  console.writeText(std::string(kScreenColumns, static_cast<char>(kRuleCharacter)));

  // Where no one sees the frames the indicator is not drawn, which the erase
  // below would take away again; the steps still wait and draw.
  const bool frames = console.showsFrames();
  const int phases = static_cast<int>(kIndicator.size());
  int phase = 0;
  for (int step = 0; step < steps; ++step) {
    if (frames) {
      // The word in light grey, drawn whole once; afterwards only the letter
      // that was white goes back to grey.
      console.setTextColor(kLightGrey);
      console.moveCursor(kIndicatorColumn - 1 + std::max(phase, 1), 2);
      console.writeText(phase == 0 ? kIndicator : kIndicator.substr(phase - 1, 1));
      phase = phase >= phases ? 1 : phase + 1;
      console.setTextColor(kWhite);
      console.moveCursor(kIndicatorColumn - 1 + phase, 2);
      console.writeText(kIndicator.substr(phase - 1, 1));
    }
    console.delayMs(14 + random.random(10));
    if (random.random(255) == 1) break;
  }

  console.moveCursor(kEraseColumn, 2);
  console.writeText(std::string(kEraseWidth, ' '));
  console.setWindow(1, top, kScreenColumns, kLastWindowRow);
  console.moveCursor(1, row);
}

}  // namespace zorva
