#include "platform/terminal_console.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <stdexcept>

#include "common/runtime_error.h"
#include "common/speaker.h"
#include "platform/cp437.h"
#include "platform/key_decoding.h"
#include "platform/terminal_signals.h"
#include "platform/terminal_size.h"

namespace zorva {

namespace {

// The PC's colour numbers in the terminal's: blue is 1 on the PC, 4 here.
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A wait for a key looks at the signals this often.
constexpr int kKeyPollMs = 50;
// The characters after an Escape follow it, and one another, within this.
constexpr int kSequenceWaitMs = 10;
// A long delay looks at the keyboard and the window size this often.
constexpr int kDelaySliceMs = 50;

bool utf8Codeset() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// The terminal has gone (its window closed, the line dropped): reading it
// only ever gives the end of the input.
bool terminalHungUp() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

struct TerminalConsole::Terminal {
  explicit Terminal(Speaker& s) : speaker(s) {}

  Speaker& speaker;
  TerminalSignals signals;  // before the terminal library starts, so that it keeps out
  SCREEN* screen = nullptr;
  bool open = false;
  bool sixteenColors = false;
  bool colors = false;
  std::array<wchar_t, 256> glyphs{};
  std::array<Cell, kScreenColumns * kScreenRows> drawn{};
  bool drawnValid = false;
  std::uint64_t drawnGeneration = 0;
  TerminalSize size;
  std::deque<int> keys;
  bool hungUp = false;

  void startColors();
  void paintCell(int column, int row, const Cell& cell) const;
  int left() const { return (size.columns - kScreenColumns) / 2; }
  int top() const { return (size.rows - kScreenRows) / 2; }
};

void TerminalConsole::Terminal::startColors() {
  if (!has_colors() || start_color() == ERR) return;
  colors = true;
  sixteenColors = COLORS >= 16 && COLOR_PAIRS >= 1 + 8 * 16;
  const int foregrounds = sixteenColors ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < foregrounds; ++fg) {
      const short fgColor = static_cast<short>(kCursesColor[fg & 7] + (fg >= 8 ? 8 : 0));
      init_pair(static_cast<short>(1 + bg * foregrounds + fg), fgColor, kCursesColor[bg]);
    }
  }
}

void TerminalConsole::Terminal::paintCell(int column, int row, const Cell& cell) const {
  attr_t attributes = cell.blinks() ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (colors && sixteenColors) {
    pair = static_cast<short>(1 + cell.background() * 16 + cell.color());
  } else if (colors) {
    pair = static_cast<short>(1 + cell.background() * 8 + (cell.color() & 7));
    if (cell.color() >= 8) attributes |= A_BOLD;
  } else {
    if (cell.color() >= 8) attributes |= A_BOLD;
    if (cell.background() != 0) attributes |= A_REVERSE;
  }
  const wchar_t text[2] = {glyphs[cell.code], L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attributes, pair, nullptr);
  mvwadd_wch(stdscr, top() + row - 1, left() + column - 1, &shown);
}

TerminalConsole::Opening TerminalConsole::open(Speaker& speaker) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return {nullptr, "QMX-Zorva runs in a terminal only: standard input and output may not be redirected."};
  }
  std::setlocale(LC_CTYPE, "");  // characters only: numbers and messages stay as they are
  // Most terminals speak UTF-8 even where no locale says so.
  if (!utf8Codeset()) std::setlocale(LC_CTYPE, "C.UTF-8");
  const bool unicode = utf8Codeset();

  TerminalSize size = currentTerminalSize();
  if (size.known() && !size.fits()) size = askTerminalToGrow(size);
  if (size.known() && !size.fits()) return {nullptr, tooSmallRefusal(size)};

  auto terminal = std::make_unique<Terminal>(speaker);
  terminal->screen = newterm(nullptr, stdout, stdin);
  if (!terminal->screen) {
    const char* type = std::getenv("TERM");
    return {nullptr, std::string("QMX-Zorva does not know this terminal (TERM=") + (type ? type : "") +
                         "): try TERM=xterm-256color."};
  }
  terminal->open = true;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(25);
  // Ctrl-S and Ctrl-Q are keys like any other, not a halt to the output.
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) == 0) {
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    def_prog_mode();
  }
  curs_set(1);
  terminal->startColors();
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const auto wide = static_cast<wchar_t>(cp437ToUnicode(c));
    // A glyph the locale would draw two cells wide (box lines in some East
    // Asian locales) is shown in ASCII, so that every cell stays one column.
    terminal->glyphs[code] = unicode && wcwidth(wide) == 1 ? wide : static_cast<wchar_t>(cp437ToAscii(c));
  }

  getmaxyx(stdscr, terminal->size.rows, terminal->size.columns);
  if (!terminal->size.fits()) {
    const TerminalSize small = terminal->size;
    endwin();
    delscreen(terminal->screen);
    return {nullptr, tooSmallRefusal(small)};
  }
  std::unique_ptr<TerminalConsole> console(new TerminalConsole(std::move(terminal)));
  console->paint(true);
  return {std::move(console), ""};
}

TerminalConsole::TerminalConsole(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

TerminalConsole::~TerminalConsole() { close(); }

void TerminalConsole::close() {
  Terminal& t = *terminal_;
  if (!t.open) return;
  t.speaker.toneOff();
  flush();
  t.open = false;
  endwin();
  delscreen(t.screen);
  t.screen = nullptr;
}

void TerminalConsole::paint(bool everything) {
  Terminal& t = *terminal_;
  if (everything) {
    clearok(curscr, TRUE);
    werase(stdscr);
    t.drawnValid = false;
  }
  if (!t.size.fits()) {
    werase(stdscr);
    const std::string notice = "Please make this terminal at least 80x25 (now " +
                               std::to_string(t.size.columns) + "x" + std::to_string(t.size.rows) + ").";
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), std::max(t.size.columns, 1));
    t.drawnValid = false;
    wrefresh(stdscr);
    return;
  }
  const Screen& model = screen();
  if (t.drawnValid && t.drawnGeneration == model.generation()) return;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = model.cell(column, row);
      Cell& was = t.drawn[(row - 1) * kScreenColumns + column - 1];
      if (t.drawnValid && was == cell) continue;
      t.paintCell(column, row, cell);
      was = cell;
    }
  }
  t.drawnValid = true;
  t.drawnGeneration = model.generation();
  wmove(stdscr, t.top() + model.cursorScreenRow() - 1, t.left() + model.cursorScreenColumn() - 1);
  wrefresh(stdscr);
}

void TerminalConsole::flush() {
  Terminal& t = *terminal_;
  if (!t.open) return;
  // The library learns of a new size only when it reads a key; a program
  // busy typing out must not draw at the old place meanwhile.
  const TerminalSize now = currentTerminalSize();
  if (now.known() && (now.columns != t.size.columns || now.rows != t.size.rows)) {
    resizeterm(now.rows, now.columns);
    takeResize();
    return;
  }
  paint(false);
}

int TerminalConsole::stopSignal() const { return terminal_->signals.stopSignal(); }

void TerminalConsole::takeResize() {
  Terminal& t = *terminal_;
  getmaxyx(stdscr, t.size.rows, t.size.columns);
  paint(true);
}

void TerminalConsole::answerSignals() {
  Terminal& t = *terminal_;
  if (const int sig = t.signals.stopSignal()) throw SignalStop{sig};
  // A terminal that went away without a hang-up signal reaching us (a
  // launcher shell that does not pass it on) ends the program the same way.
  if (t.hungUp) throw SignalStop{SIGHUP};
  if (!t.open) return;
  if (t.signals.takeSuspendRequest()) {
    t.speaker.toneOff();
    endwin();
    t.signals.suspendProcess();
    t.signals.takeContinued();
    takeResize();
  } else if (t.signals.takeContinued()) {
    takeResize();
  }
  if (const int sig = t.signals.stopSignal()) throw SignalStop{sig};
}

void TerminalConsole::readInput(int timeoutMs) {
  Terminal& t = *terminal_;
  if (!t.open) return;
  wtimeout(stdscr, timeoutMs);
  for (;;) {
    wint_t character = 0;
    const int got = wget_wch(stdscr, &character);
    if (got == ERR) {
      if (terminalHungUp()) t.hungUp = true;
      break;
    }
    if (got == KEY_CODE_YES) {
      if (character == KEY_RESIZE) {
        takeResize();
      } else {
        for (int key : dosKeysForKeyCode(static_cast<int>(character))) t.keys.push_back(key);
      }
    } else if (character == 27) {
      readEscape();
    } else {
      for (int key : dosKeysForCharacter(static_cast<char32_t>(character))) t.keys.push_back(key);
    }
    wtimeout(stdscr, 0);  // take whatever else is there already, without waiting
  }
}

// An Escape the library did not match, and what follows it at once: a
// sequence the library's terminal description does not know (tmux's Home is
// ESC [ 1 ~, a terminal answers with an OSC string) is read whole.
void TerminalConsole::readEscape() {
  Terminal& t = *terminal_;
  const std::vector<int> keys = dosKeysAfterEscape([] {
    wtimeout(stdscr, kSequenceWaitMs);
    wint_t c = 0;
    const int got = wget_wch(stdscr, &c);
    if (got == ERR) return TerminalInput{};
    return TerminalInput{got == KEY_CODE_YES ? TerminalInput::Kind::KeyCode : TerminalInput::Kind::Character,
                         static_cast<int>(c)};
  });
  t.keys.insert(t.keys.end(), keys.begin(), keys.end());
}

int TerminalConsole::nextKey() {
  Terminal& t = *terminal_;
  for (;;) {
    answerSignals();
    if (!t.keys.empty()) {
      const int key = t.keys.front();
      t.keys.pop_front();
      return key;
    }
    if (!t.open) throw std::logic_error("a key was asked for after the terminal was closed");
    flush();
    readInput(kKeyPollMs);
  }
}

bool TerminalConsole::keyWaiting() {
  answerSignals();
  flush();
  if (terminal_->keys.empty()) readInput(0);
  answerSignals();
  return !terminal_->keys.empty();
}

void TerminalConsole::delayMs(int ms) {
  using std::chrono::steady_clock;
  answerSignals();
  flush();
  const auto until = steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - steady_clock::now());
    if (left.count() <= 0) return;
    const auto slice = std::min<std::chrono::nanoseconds>(left, std::chrono::milliseconds(kDelaySliceMs));
    const timespec pause{static_cast<time_t>(slice.count() / 1000000000),
                         static_cast<long>(slice.count() % 1000000000)};
    nanosleep(&pause, nullptr);  // a signal cuts it short
    answerSignals();
    if (slice < left) readInput(0);  // a long wait still follows the window's size
  }
}

void TerminalConsole::toneOn(int hertz) { terminal_->speaker.toneOn(hertz); }

void TerminalConsole::toneOff() { terminal_->speaker.toneOff(); }

void TerminalConsole::ringBell() {
  if (terminal_->open) beep();
}

}  // namespace zorva
