#include "platform/terminal_type.h"

#include <curses.h>
#include <term.h>  // after curses.h; its capability macros stay in this file
#include <unistd.h>

#include <cstdlib>

namespace zorva {

namespace {

std::string typeName() {
  const char* type = std::getenv("TERM");
  return type == nullptr ? "" : type;
}

bool present(const char* capability) { return capability != nullptr && capability != reinterpret_cast<char*>(-1); }

}  // namespace

std::string unknownTerminalRefusal() {
  return "QMX-Zorva does not know TERM=" + typeName() + ": try TERM=xterm-256color.";
}

std::string terminalTypeRefusal() {
  const std::string type = typeName();
  int error = 0;
  // The description is read and freed again; the terminal library starts
  // afresh later.
  if (type.empty() || setupterm(type.c_str(), STDOUT_FILENO, &error) != OK) return unknownTerminalRefusal();
  const bool addressable = present(tigetstr("cup"));
  del_curterm(cur_term);
  if (addressable) return "";
  return "QMX-Zorva cannot place the cursor on TERM=" + type + ": try TERM=xterm-256color.";
}

bool resizeRequestCanWork(std::string_view type, bool multiplexed) {
  return !multiplexed && type.starts_with("xterm");
}

bool resizeRequestCanWorkHere() {
  const bool multiplexed = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
  return resizeRequestCanWork(typeName(), multiplexed);
}

}  // namespace zorva
