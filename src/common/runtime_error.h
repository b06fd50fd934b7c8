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
// the hint, when there is one, on a line of its own.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(RuntimeErrorCode code, std::string place, std::string hint = {});
  RuntimeErrorCode code() const { return code_; }
  // The number, which is also the program's exit code.
  int number() const { return static_cast<int>(code_); }
  const std::string& place() const { return place_; }
  const std::string& hint() const { return hint_; }
  // "Runtime error 002 at ZORVA.DAT in /home/dan."
  std::string line() const;

 private:
  RuntimeErrorCode code_;
  std::string place_;
  std::string hint_;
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
