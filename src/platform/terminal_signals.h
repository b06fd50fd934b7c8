#pragma once

#include <memory>

namespace zorva {

// The signals the terminal console answers, noticed at the next wait:
// Ctrl-C (SIGINT), SIGTERM, SIGHUP, Ctrl-\ (SIGQUIT) and SIGPIPE ask the
// program to end; SIGXFSZ is ignored (a write past the file-size limit
// fails instead, as on a full disk); Ctrl-Z
// (SIGTSTP) asks it to step aside until it is continued; SIGCONT says it was
// continued, however it was stopped. Installing the handlers before the
// terminal library starts keeps the library from installing its own.
//
// A handler can reach no object, so the requests wait in flags of this
// file: the one place the program keeps state outside its objects. Only one
// TerminalSignals lives at a time.
class TerminalSignals {
 public:
  TerminalSignals();   // installs the handlers
  ~TerminalSignals();  // puts back the ones before
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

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
