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
#include <cerrno>
#include <climits>
#include <csignal>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <stdexcept>

#include "common/runtime_error.h"
#include "common/speaker.h"
#include "terminal/cp437.h"
#include "terminal/pacer.h"
#include "terminal/key_decoding.h"
#include "terminal/terminal_painter.h"
#include "platform/terminal_signals.h"
#include "platform/terminal_size.h"
#include "platform/terminal_type.h"

namespace zorva {

// The decoding tables name the library's key codes by value.
static_assert(curses_key::kDown == KEY_DOWN && curses_key::kUp == KEY_UP);
static_assert(curses_key::kLeft == KEY_LEFT && curses_key::kRight == KEY_RIGHT);
static_assert(curses_key::kHome == KEY_HOME && curses_key::kBackspace == KEY_BACKSPACE);
static_assert(curses_key::kF0 == KEY_F0 && curses_key::kDeleteChar == KEY_DC);
static_assert(curses_key::kInsertChar == KEY_IC && curses_key::kPageDown == KEY_NPAGE);
static_assert(curses_key::kPageUp == KEY_PPAGE && curses_key::kEnter == KEY_ENTER);
static_assert(curses_key::kKeypadUpperLeft == KEY_A1 && curses_key::kKeypadUpperRight == KEY_A3);
static_assert(curses_key::kKeypadLowerLeft == KEY_C1 && curses_key::kKeypadLowerRight == KEY_C3);
static_assert(curses_key::kBegin == KEY_BEG && curses_key::kEnd == KEY_END);
static_assert(curses_key::kFind == KEY_FIND && curses_key::kSelect == KEY_SELECT);
static_assert(curses_key::kResize == KEY_RESIZE);

namespace {

// The PC's colour numbers in the terminal's: blue is 1 on the PC, 4 here.
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A wait for a key sleeps until a key, a signal or a resize comes, but
// wakes this often all the same, in case a signal came just before it slept.
constexpr int kIdleWakeMs = 1000;

std::int64_t monotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Sleeps until the monotonic time until; false when a signal cut it short.
bool sleepUntil(std::int64_t until) {
  const timespec at{static_cast<time_t>(until / 1'000'000'000), static_cast<long>(until % 1'000'000'000)};
  return clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != EINTR;
}

// The characters after an Escape follow it, and one another, within this.
constexpr int kSequenceWaitMs = 10;

bool utf8Codeset() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// A capability of the terminal's description; empty when it has none.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? std::string() : std::string(value);
}

std::string withParameters(const std::string& code, int first, int second = 0) {
  if (code.empty()) return code;
  const char* text = tiparm(code.c_str(), first, second);
  return text ? std::string(text) : std::string();
}

// Writes all of bytes to the terminal, straight past the terminal library.
void writeOut(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (wrote < 0 && errno != EINTR && errno != EAGAIN) {
      return;  // the terminal has gone; the next read finds out
    }
  }
}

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
  std::unique_ptr<TerminalPainter> painter;
  TerminalSize size;
  std::deque<int> keys;
  bool hungUp = false;
  Pacer pacer;
  bool toneSounding = false;

  void startColors();
  TerminalCodes codes() const;
  // Before the terminal library writes again: the attributes as it left
  // them, the cursor where it believes it is.
  void handBack();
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

TerminalCodes TerminalConsole::Terminal::codes() const {
  TerminalCodes codes;
  codes.colors = !colors ? TerminalCodes::Colors::None
                 : sixteenColors ? TerminalCodes::Colors::Sixteen
                                 : TerminalCodes::Colors::Eight;
  codes.reset = capability("sgr0");
  const std::string setForeground = capability("setaf");
  const std::string setBackground = capability("setab");
  for (int color = 0; color < 16; ++color)
    codes.foreground[color] = withParameters(setForeground, kCursesColor[color & 7] + (color >= 8 ? 8 : 0));
  for (int color = 0; color < 8; ++color) codes.background[color] = withParameters(setBackground, kCursesColor[color]);
  codes.bold = capability("bold");
  codes.blink = capability("blink");
  codes.reverse = capability("rev");
  codes.stepBack = capability("cub1");
  codes.moveTo = [address = capability("cup")](int row, int column) { return withParameters(address, row, column); };
  for (int code = 0; code < 256; ++code) {
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    const std::size_t length = std::wcrtomb(bytes, glyphs[code], &state);
    codes.glyphs[code] = length == static_cast<std::size_t>(-1) ? std::string("?") : std::string(bytes, length);
  }
  return codes;
}

void TerminalConsole::Terminal::handBack() {
  std::string bytes;
  painter->resetLook(bytes);
  bytes += withParameters(capability("cup"), getcury(curscr), getcurx(curscr));
  painter->forget();
  writeOut(bytes);
}

TerminalConsole::Opening TerminalConsole::open(Speaker& speaker) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return {nullptr, "QMX-Zorva runs in a terminal only: standard input and output may not be redirected."};
  }
  std::setlocale(LC_CTYPE, "");  // characters only: numbers and messages stay as they are
  // Most terminals speak UTF-8 even where no locale says so.
  if (!utf8Codeset()) std::setlocale(LC_CTYPE, "C.UTF-8");
  const bool unicode = utf8Codeset();

  // A terminal that cannot show the screen is refused before anything is
  // sent to it.
  if (std::string refusal = terminalTypeRefusal(); !refusal.empty()) return {nullptr, refusal};
  TerminalSize size = currentTerminalSize();
  if (size.known() && !size.fits() && resizeRequestCanWorkHere()) size = askTerminalToGrow(size);
  if (size.known() && !size.fits()) return {nullptr, tooSmallRefusal(size)};

  auto terminal = std::make_unique<Terminal>(speaker);
  terminal->screen = newterm(nullptr, stdout, stdin);
  if (!terminal->screen) return {nullptr, unknownTerminalRefusal()};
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
  terminal->painter = std::make_unique<TerminalPainter>(terminal->codes());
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
  t.handBack();
  endwin();
  delscreen(t.screen);
  t.screen = nullptr;
}

void TerminalConsole::paint(bool everything) {
  Terminal& t = *terminal_;
  if (everything) {
    t.handBack();
    clearok(curscr, TRUE);
    werase(stdscr);
    t.painter->forget();
  }
  if (!t.size.fits()) {
    werase(stdscr);
    const std::string notice = "Please make this terminal at least 80x25 (now " +
                               std::to_string(t.size.columns) + "x" + std::to_string(t.size.rows) + ").";
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), std::max(t.size.columns, 1));
    wrefresh(stdscr);
    return;
  }
  if (everything) wrefresh(stdscr);  // the library clears the terminal
  std::string bytes;
  t.painter->paint(screen(), t.top(), t.left(), t.size.columns, bytes);
  writeOut(bytes);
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
    t.handBack();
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
  t.pacer.restart();
  for (;;) {
    answerSignals();
    if (!t.keys.empty()) {
      const int key = t.keys.front();
      t.keys.pop_front();
      return key;
    }
    if (!t.open) throw std::logic_error("a key was asked for after the terminal was closed");
    flush();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    poll(&input, 1, kIdleWakeMs);  // a signal cuts it short
    readInput(0);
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
  Terminal& t = *terminal_;
  answerSignals();
  flush();
  const std::int64_t until = t.pacer.endOfWait(ms, monotonicNow(), t.toneSounding);
  while (!sleepUntil(until)) {
    answerSignals();
    readInput(0);  // a resize, perhaps
  }
  answerSignals();
}

void TerminalConsole::toneOn(int hertz) {
  terminal_->speaker.toneOn(hertz);
  terminal_->toneSounding = true;
}

void TerminalConsole::toneOff() {
  terminal_->speaker.toneOff();
  terminal_->toneSounding = false;
}

void TerminalConsole::ringBell() {
  if (terminal_->open) beep();
}

}  // namespace zorva
