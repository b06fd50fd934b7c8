/*
 * Moves a light along a text in row 2 of the window: each pass picks a position, has drawLit
 * repaint the text and its lit character, pauses briefly, then polls for a key.
 */
#include "speech/running_highlight.h"

#include <string>

#include "common/outside.h"
#include "common/random.h"
#include "console/console.h"

namespace zorva {

namespace {

void drawLit(std::string_view text, int column, int lit, Console& console) {
  console.moveCursor(column, 2);
  console.setTextColor(kLightGrey);
  console.writeText(text);
  // lit counts from 1, so lit 1 falls on column itself.
  console.moveCursor(column + lit - 1, 2);
  console.setTextColor(kWhite);
  console.writeText(text.substr(lit - 1, 1));
}

}  // namespace

void runMenuHighlight(std::string_view menuText, Outside& outside) {
  Console& console = outside.console;
  const int length = static_cast<int>(menuText.size());
  const int column = 40 - length / 2;
  int p = 1;
  do {
    // In "A B", p goes from 1 to 3, past the blank, then back to 1.
    if (p < length && menuText[p] == ' ') p += 2;  // the character after position p
    else if (p >= length) p = 1;
    else ++p;
    drawLit(menuText, column, p, console);
    console.delayMs(40 + outside.random.random(35));
  } while (!console.keyWaiting());
}

void runPromptHighlight(const BottomPrompt& prompt, Outside& outside) {
  Console& console = outside.console;
  const int length = static_cast<int>(prompt.text.size());
  int p = 0;
  do {
    // Starting from 0 makes the first pass light position 1.
    p = p >= length ? 1 : p + 1;
    drawLit(prompt.text, prompt.column, p, console);
    console.delayMs(24 + outside.random.random(10));
  } while (!console.keyWaiting());
}

}  // namespace zorva
