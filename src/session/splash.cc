/*
 * Paints the opening screen, runs a loading display and waits for the key that decides whether the
 * session begins. The parts share fixed rows and columns of an 80-column screen, and later writes
 * replace earlier ones in place, so the drawing order matters. It also reseeds the random numbers
 * and sets state.authorName, whose length later places the line total in the conversation header,
 * so it has to run before the conversations.
 */
#include "session/splash.h"

#include <string>

#include "common/outside.h"
#include "common/random.h"
#include "common/system_info.h"
#include "common/version.h"
#include "console/console.h"
#include "console/key_wait.h"
#include "session/session_state.h"
#include "session/splash_banners.h"

namespace zorva {

namespace {

constexpr int kLoadingCounts = 10000;
// 10000 / 125 gives 80 steps, one for each screen column. loadingStep uses the step as a column,
// so the two numbers must be changed together.
constexpr int kCountsPerStep = 125;
constexpr int kBusySpins = 7666;

void writeAt(Console& console, int column, int row, int color, std::string_view text) {
  console.moveCursor(column, row);
  console.setTextColor(color);
  console.writeText(text);
}

void drawBanners(Console& console) {
  console.moveCursor(5, 1);
  console.setTextColor(kLightBlue);
  for (int i = 0; i < 5; ++i) console.newLine();
  for (const std::string& row : nameBannerRows()) {
    console.writeText(row);
    console.newLine();
  }
  console.newLine();
  console.newLine();
  for (const std::string& row : versionBannerRows()) {
    console.writeText(row);
    console.newLine();
  }
}

void drawFrame(Console& console) {
  console.setTextColor(kLightCyan);
  // 65 characters from column 7 end in column 71, which leaves columns 6 and 72 for the sides and
  // corners.
  const std::string line(65, static_cast<char>(196));
  writeAt(console, 7, 4, kLightCyan, line);
  writeAt(console, 7, 21, kLightCyan, line);
  for (int row = 5; row <= 20; ++row) {
    writeAt(console, 6, row, kLightCyan, "\xB3");
    writeAt(console, 72, row, kLightCyan, "\xB3");
  }
  writeAt(console, 6, 4, kLightCyan, "\xDA");
  writeAt(console, 72, 4, kLightCyan, "\xBF");
  writeAt(console, 6, 21, kLightCyan, "\xC0");
  writeAt(console, 72, 21, kLightCyan, "\xD9");
}

// The address line stays inside the frame, columns 8 to 71, whatever the
// settings hold: a longer address is cut there.
void drawAddressLine(Console& console) {
  constexpr int kFirstColumn = 8;
  constexpr int kLastColumn = 71;
  struct Piece {
    std::string_view text;
    int color;
  };
  const Piece pieces[] = {
      {"URL: ", kLightGreen}, {ZORVA_WEB_ADDRESS, kYellow}, {"  E-MAIL: ", kLightGreen}, {ZORVA_AUTHOR_EMAIL, kYellow}};
  console.moveCursor(kFirstColumn, 20);
  std::size_t room = kLastColumn - kFirstColumn + 1;
  for (const Piece& piece : pieces) {
    // room starts at 64 and falls by what was shown: "URL: " leaves 59. It cannot drop below zero,
    // and once it is 0 the remaining pieces come out empty.
    const std::string_view shown = piece.text.substr(0, room);
    console.setTextColor(piece.color);
    console.writeText(shown);
    room -= shown.size();
  }
  console.newLine();
}

void loadingStep(int step, Outside& outside) {
  Console& console = outside.console;
  // The wait grows with the step: 1 to 26 ms at step 1, 80 to 105 ms at step 80.
  console.delayMs(step + outside.random.random(26));
  console.moveCursor(step, 2);
  console.setTextColor(kLightCyan);
  // The backspace goes back over the dot of the step before: step 5 turns column 4 light cyan,
  // then puts a light blue dot in column 5.
  console.writeText("\b.");
  console.setTextColor(kLightBlue);
  console.writeText(".");
  // Blanking the 47 columns first keeps the end of a longer message from showing behind a shorter
  // one.
  writeAt(console, 1, 24, kCyan, std::string(47, ' '));
  console.moveCursor(1, 24);
  console.writeText(loadingMessage(step));
  console.moveCursor(75, 24);
  console.writeText(loadingPercentage(step));
  // True only at the last step, where 80 * 125 reaches 10000.
  if (step * kCountsPerStep >= kLoadingCounts) console.delayMs(100);
}

}  // namespace

bool showSplash(SessionState& state, Outside& outside) {
  Console& console = outside.console;
  outside.random.reseedFromClock();
  console.setBackground(kBlack);
  console.clearWindow();
  console.setTextColor(kLightGrey);
  if (outside.system.osMajorVersion() < 6) {
    console.writeText("It is recommended to use MS-DOS 6 or later, or a compatible OS with QMX-Zorva.");
    console.newLine();
    console.writeText("Press any key to continue...");
    console.newLine();
    takeKey(console);  // the whole key: none of it answers the ready prompt
    console.clearWindow();
  }
  state.authorName = "Arlon Venn";
  drawBanners(console);
  // The banner rows start in column 1, so the frame is drawn after them to keep its sides whole.
  drawFrame(console);
  drawAddressLine(console);

  writeAt(console, 1, 1, kWhite, "Loading QMX-ZORVA version ");
  console.writeText(kVersionText);
  console.writeText(" by ");
  console.writeText(state.authorName.view());
  console.writeText(". ");
  console.setTextColor(kBlink + kWhite);
  console.writeText("Processing RAM. Please wait...");
  console.newLine();

  for (int i = 1; i <= kLoadingCounts; ++i) {
    console.setTextColor(kLightGrey);
    // i = 125 gives step 1 and i = 10000 gives step 80; the counts between them only wait.
    if (i % kCountsPerStep == 0) loadingStep(i / kCountsPerStep, outside);
    console.busyWait(kBusySpins);  // a short wait after every count
  }

  console.moveCursor(46, 1);  // in the colour the loading left
  console.writeText(std::string(31, ' '));
  // "Running" is as long as "Loading", so it replaces that word exactly and leaves the version and
  // author behind it.
  writeAt(console, 1, 1, kWhite, "Running");
  console.moveCursor(1, 2);
  console.writeText(std::string(80, ' '));
  // These 71 characters cover the 47 columns of the loading message; the percentage from column 75
  // stays until the window is cleared.
  writeAt(console, 1, 24, kBlink + kLightCyan,
          "Ready to begin session. Press Q to quit or any other key to continue...");
  const int key = console.nextKey();
  console.setTextColor(kLightGrey);
  console.clearWindow();
  return key != 'q' && key != 'Q';
}

}  // namespace zorva
