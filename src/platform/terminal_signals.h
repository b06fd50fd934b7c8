#pragma once

#include <memory>
#include <string>

namespace zorva {

// The signals the terminal console answers. Every signal whose default
// action ends the program asks it to end, noticed at the next wait: Ctrl-C
// (SIGINT), SIGTERM, SIGHUP, Ctrl-\ (SIGQUIT), SIGXCPU, SIGPIPE, SIGUSR1,
// SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT and the
// real-time signals; SIGXFSZ is ignored (a write past the file-size limit
// fails instead, as on a full disk). Ctrl-Z (SIGTSTP) asks it to step aside until it is
// continued; SIGCONT says it was continued, however it was stopped. A crash
// (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS) gives the
// terminal back on the spot, from what was prepared for it, and then ends
// the program by that signal's default action, so that its parent still sees
// a crash. Installing the handlers before the terminal library starts keeps
// the library from installing its own.
//
// A handler can reach no object, so the requests and what a crash restores
// wait in variables of this file: the one place the program keeps state
// outside its objects. Only one TerminalSignals lives at a time.
class TerminalSignals {
 public:
  TerminalSignals();   // installs the handlers; notes the terminal's modes
  ~TerminalSignals();  // puts back the ones before
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // From now on a crash puts the terminal's modes back as they were when
  // this object was made and writes `reset` (the attributes, cursor and
  // screen the shell expects; the first 1024 bytes) to standard output.
  void terminalTaken(const std::string& reset);
  // The terminal is given back: a crash leaves it alone.
  void terminalGivenBack();

  // The signal that asked the program to end; 0 when none did. It stays
  // asked: every later wait ends the same way.
  int stopSignal() const;
  // True once for each Ctrl-Z.
  bool takeSuspendRequest();
  // True once after the process was continued.
  bool takeContinued();
  // Stops the process as Ctrl-Z does by default (the shell takes over);
  // returns once it is continued.
  void suspendProcess();

 private:
  struct SavedActions;
  std::unique_ptr<SavedActions> saved_;
};

}  // namespace zorva
