#include "platform/terminal_padding.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>  // its capability names are macros: kept out of the other files

namespace zorva {

namespace {

// Where tputs hands its bytes, for the length of one call: tputs takes a
// plain function and no place of our own.
thread_local std::string* paddedCode = nullptr;

int appendToPaddedCode(int c) {
  paddedCode->push_back(static_cast<char>(c));
  return c;
}

}  // namespace

std::string padded(const std::string& code) {
  if (code.empty()) return code;
  std::string out;
  paddedCode = &out;
  tputs(code.c_str(), 1, appendToPaddedCode);
  paddedCode = nullptr;
  return out;
}

}  // namespace zorva
