#pragma once

#include <stdexcept>
#include <string>

namespace zorva {

// The run-time error numbers of the program's failures.
enum RuntimeErrorCode : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kMemoryExhausted = 203,
};

// A failure nothing catches: only main catches it, restores the terminal and
// prints "Runtime error 002 at <place>." with the number as exit code.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int code, std::string place);
  int code() const { return code_; }
  const std::string& place() const { return place_; }
  // "Runtime error 002 at loadKnowledgeBase."
  std::string line() const;

 private:
  int code_;
  std::string place_;
};

// Maps an errno value of a failed file operation onto the run-time error numbers.
int runtimeErrorCodeFor(int errnoValue, bool writing);

// A signal (Ctrl-C, SIGTERM, SIGHUP) asked the program to end: it climbs to
// main like the exit word, which returns 128 + signal.
struct SignalStop {
  int signal;
};

}  // namespace zorva
