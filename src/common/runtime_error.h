#pragma once

#include <stdexcept>
#include <string>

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
// prints "Runtime error 002 at <place>." with the number as exit code.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(RuntimeErrorCode code, std::string place);
  RuntimeErrorCode code() const { return code_; }
  // The number, which is also the program's exit code.
  int number() const { return static_cast<int>(code_); }
  const std::string& place() const { return place_; }
  // "Runtime error 002 at loadKnowledgeBase."
  std::string line() const;

 private:
  RuntimeErrorCode code_;
  std::string place_;
};

// Maps an errno value of a failed file operation onto the run-time error numbers.
RuntimeErrorCode runtimeErrorCodeFor(int errnoValue, bool writing);

// A signal (Ctrl-C, Ctrl-\, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE) asked the
// program to end: it climbs to main like the exit word, which returns
// 128 + signal.
struct SignalStop {
  int signal;
};

}  // namespace zorva
