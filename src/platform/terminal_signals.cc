#include "platform/terminal_signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace zorva {

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t suspendRequested = 0;
volatile std::sig_atomic_t continued = 0;

// What a crash gives back, prepared while the program runs well: the
// handler itself may only make async-signal-safe calls (tcsetattr, write).
volatile std::sig_atomic_t terminalHeld = 0;
bool shellModeKnown = false;
termios shellMode{};
constexpr std::size_t kResetLimit = 1024;
char resetBytes[kResetLimit];
std::size_t resetLength = 0;

// Ctrl-\ (SIGQUIT), the processor time limit (SIGXCPU), a closed pipe
// (SIGPIPE) and every other signal that would end the program by default
// end it as orderly as SIGTERM does. A file grown past the size limit
// (SIGXFSZ) is ignored: the write then fails with EFBIG, and the program
// ends with the run-time error of a full disk.
constexpr int kStopSignals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGXCPU, SIGPIPE, SIGUSR1,  SIGUSR2,
                                SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

// A stack of its own for the crash handler, so that running out of stack
// still gives the terminal back.
constexpr std::size_t kCrashStackBytes = 64 * 1024;

void onStop(int sig) { stopRequested = sig; }
void onSuspend(int) { suspendRequested = 1; }
void onContinue(int) { continued = 1; }

void onCrash(int sig) {
  const int savedErrno = errno;
  if (terminalHeld) {
    terminalHeld = 0;
    if (shellModeKnown) tcsetattr(STDIN_FILENO, TCSANOW, &shellMode);
    std::size_t done = 0;
    while (done < resetLength) {
      const ssize_t wrote = write(STDOUT_FILENO, resetBytes + done, resetLength - done);
      if (wrote <= 0 && errno != EINTR) break;
      if (wrote > 0) done += static_cast<std::size_t>(wrote);
    }
  }
  // The default action, taken as soon as this handler returns (the signal
  // is blocked in it): the process ends as crashed, whoever sent it.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(sig, &byDefault, nullptr);
  raise(sig);
  errno = savedErrno;
}

// Every signal this file answers, with its handler and flags.
struct Answer {
  int sig;
  void (*handler)(int);
  int flags;
};

std::vector<Answer> answers() {
  std::vector<Answer> list;
  // No SA_RESTART: a wait is interrupted and looks at the flags.
  for (const int sig : kStopSignals) list.push_back({sig, onStop, 0});
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) list.push_back({sig, onStop, 0});
  list.push_back({SIGTSTP, onSuspend, 0});
  list.push_back({SIGCONT, onContinue, 0});
  list.push_back({SIGXFSZ, SIG_IGN, 0});
  for (const int sig : kCrashSignals) list.push_back({sig, onCrash, SA_ONSTACK});
  return list;
}

}  // namespace

struct TerminalSignals::SavedActions {
  std::vector<Answer> answers = zorva::answers();
  std::vector<struct sigaction> before = std::vector<struct sigaction>(answers.size());
  std::vector<char> crashStack = std::vector<char>(kCrashStackBytes);
  stack_t stackBefore{};
  bool stackSet = false;
};

TerminalSignals::TerminalSignals() : saved_(std::make_unique<SavedActions>()) {
  stopRequested = 0;
  suspendRequested = 0;
  continued = 0;
  terminalHeld = 0;
  shellModeKnown = tcgetattr(STDIN_FILENO, &shellMode) == 0;
  stack_t stack{};
  stack.ss_sp = saved_->crashStack.data();
  stack.ss_size = saved_->crashStack.size();
  saved_->stackSet = sigaltstack(&stack, &saved_->stackBefore) == 0;
  for (std::size_t i = 0; i < saved_->answers.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = saved_->answers[i].handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = saved_->answers[i].flags;
    sigaction(saved_->answers[i].sig, &action, &saved_->before[i]);
  }
}

TerminalSignals::~TerminalSignals() {
  terminalHeld = 0;
  for (std::size_t i = 0; i < saved_->answers.size(); ++i)
    sigaction(saved_->answers[i].sig, &saved_->before[i], nullptr);
  if (saved_->stackSet) sigaltstack(&saved_->stackBefore, nullptr);
}

void TerminalSignals::terminalTaken(const std::string& reset) {
  terminalHeld = 0;
  resetLength = std::min(reset.size(), kResetLimit);
  std::memcpy(resetBytes, reset.data(), resetLength);
  terminalHeld = 1;
}

void TerminalSignals::terminalGivenBack() { terminalHeld = 0; }

int TerminalSignals::stopSignal() const { return stopRequested; }

bool TerminalSignals::takeSuspendRequest() {
  if (!suspendRequested) return false;
  suspendRequested = 0;
  return true;
}

bool TerminalSignals::takeContinued() {
  if (!continued) return false;
  continued = 0;
  return true;
}

void TerminalSignals::suspendProcess() {
  struct sigaction ours {};
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);  // stopped here until continued
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace zorva
