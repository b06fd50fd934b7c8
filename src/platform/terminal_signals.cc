#include "platform/terminal_signals.h"

#include <signal.h>

#include <csignal>

namespace zorva {

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t suspendRequested = 0;
volatile std::sig_atomic_t continued = 0;

// Ctrl-\ (SIGQUIT) and a closed pipe (SIGPIPE) end the program as orderly
// as SIGTERM does. A file grown past the size limit (SIGXFSZ) is ignored:
// the write then fails with EFBIG, and the program ends with the run-time
// error of a full disk.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr int kStopSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

void onStop(int sig) { stopRequested = sig; }
void onSuspend(int) { suspendRequested = 1; }
void onContinue(int) { continued = 1; }

void install(int sig, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait is interrupted and looks at the flags
  sigaction(sig, &action, old);
}

}  // namespace

struct TerminalSignals::SavedActions {
  struct sigaction stop[kStopSignalCount];
  struct sigaction suspend;
  struct sigaction resume;
  struct sigaction fileSize;
};

TerminalSignals::TerminalSignals() : saved_(std::make_unique<SavedActions>()) {
  stopRequested = 0;
  suspendRequested = 0;
  continued = 0;
  for (int i = 0; i < kStopSignalCount; ++i) install(kStopSignals[i], onStop, &saved_->stop[i]);
  install(SIGTSTP, onSuspend, &saved_->suspend);
  install(SIGCONT, onContinue, &saved_->resume);
  install(SIGXFSZ, SIG_IGN, &saved_->fileSize);
}

TerminalSignals::~TerminalSignals() {
  for (int i = 0; i < kStopSignalCount; ++i) sigaction(kStopSignals[i], &saved_->stop[i], nullptr);
  sigaction(SIGTSTP, &saved_->suspend, nullptr);
  sigaction(SIGCONT, &saved_->resume, nullptr);
  sigaction(SIGXFSZ, &saved_->fileSize, nullptr);
}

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
