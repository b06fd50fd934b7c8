#pragma once

#include <string_view>

namespace zorva {

class Console;
struct Outside;

// A prompt written on row 25 from its first column.
struct BottomPrompt {
  std::string_view text;
  int column;
};

// The running highlight on the bottom row (rows 24 and 25 the current
// window): the text in light grey with one character lit in white, the light
// moving on step by step until a key is waiting. The key is left waiting.
// The menu's light skips spaces and starts on the second character; a
// prompt's light starts on its first character and lights every one.
void runMenuHighlight(std::string_view menuText, Outside& outside);
void runPromptHighlight(const BottomPrompt& prompt, Outside& outside);

}  // namespace zorva
