#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zorva {

// The run-time error numbers of the program's failures.
enum class RuntimeErrorCode : int {
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
  DiskReadError = 100,
  DiskWriteError = 101,
  MemoryExhausted = 203,
};

// A failure nothing catches: only main catches it, restores the terminal and
// prints "Runtime error 002 at <place>." with the number as exit code, then
// on lines of their own the system's reason and the advice, when there are.
// systemError is the errno of the failed operation, 0 when there was none.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(RuntimeErrorCode code, std::string place, std::string hint = {}, int systemError = 0);
  RuntimeErrorCode code() const { return code_; }
  // The number, which is also the program's exit code.
  int number() const { return static_cast<int>(code_); }
  const std::string& place() const { return place_; }
  const std::string& hint() const { return hint_; }
  int systemError() const { return systemError_; }
  // Whether the place was being written (its operation is creating or writing).
  bool writing() const;
  // "Runtime error 002 at ZORVA.DAT in /home/dan."
  std::string line() const;
  // The system's words for the failure ("Permission denied"): those of
  // systemError, else for a file or folder not found and for memory
  // exhausted the words the system has for those; empty when not known.
  std::string reason() const;
  // One line on what to do: the hint when there is one, else a line that
  // fits the number and whether the place was being read or written.
  std::string advice() const;

 private:
  RuntimeErrorCode code_;
  std::string place_;
  std::string hint_;
  int systemError_;
};

// The place of a failed operation on a file or folder, named with the
// folder it is in: "ZORVA.DAT in /home/dan", or after the operation
// "writing LOG00001.LOG in /home/dan/HISTORY". Give it a full path: a
// relative one is shown as it stands.
std::string placeOf(std::string_view operation, const std::string& path);

// Maps an errno value of a failed file operation onto the run-time error numbers.
RuntimeErrorCode runtimeErrorCodeFor(int errnoValue, bool writing);

// A signal (Ctrl-C, Ctrl-\, SIGTERM, SIGHUP, SIGPIPE) asked the
// program to end: it climbs to main like the exit word, which returns
// 128 + signal.
struct SignalStop {
  int signal;
};

}  // namespace zorva
