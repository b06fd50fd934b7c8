#include "platform/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace zorva {

TerminalSize currentTerminalSize() {
  winsize w{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) != 0) return {};
  return {w.ws_col, w.ws_row};
}

TerminalSize askTerminalToGrow(TerminalSize size) {
  std::fprintf(stdout, "\033[8;%d;%dt", std::max(size.rows, kScreenRows),
               std::max(size.columns, kScreenColumns));
  std::fflush(stdout);
  for (int i = 0; i < 25 && !size.fits(); ++i) {  // half a second at most
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    size = currentTerminalSize();
  }
  return size;
}

// Short enough for one row of the 80-column terminal that most often gets it.
std::string tooSmallRefusal(TerminalSize size) {
  return "QMX-Zorva needs 80x25 or more (this terminal is " + std::to_string(size.columns) + "x" +
         std::to_string(size.rows) + "): enlarge it and retry.";
}

}  // namespace zorva
