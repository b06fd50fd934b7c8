#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace zorva {

// What a child process may not outgrow.
struct ChildLimits {
  // Files cannot grow beyond this many bytes, as on a disk that fills up
  // there: a write past it is cut short and then fails (SIGXFSZ is ignored,
  // so the write reports it).
  std::optional<std::uintmax_t> fileSize;
  // The child is ended by SIGALRM once this many seconds have passed, so
  // that a fault that hangs fails the test instead of holding it.
  unsigned seconds = 20;
};

// Runs body in a child process and gives its outcome: what body returned,
// the number of a RuntimeError it threw, 99 for any other exception, or
// minus the signal that ended the child (-SIGALRM when its time ran out).
int runInChild(const std::function<int()>& body, ChildLimits limits = {});

}  // namespace zorva
