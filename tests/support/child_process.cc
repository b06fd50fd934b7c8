/*
 * Forks, runs the body in the child under its limits, and turns the wait status into one number
 * for the parent. Exit codes are 0 to 255 and signals come back negative, so -1000 can only mean
 * that fork or waitpid failed.
 */
#include "support/child_process.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/runtime_error.h"

namespace zorva {

int runInChild(const std::function<int()>& body, ChildLimits limits) {
  const pid_t child = fork();
  if (child < 0) return -1000;
  if (child == 0) {
    if (limits.fileSize) {
      const rlimit size{static_cast<rlim_t>(*limits.fileSize), static_cast<rlim_t>(*limits.fileSize)};
      if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(98);
      signal(SIGXFSZ, SIG_IGN);
    }
    alarm(limits.seconds);
    try {
      // _exit skips the exit handlers and stdio buffers copied from the parent, which would
      // otherwise run or be written twice.
      _exit(body());
    } catch (const RuntimeError& error) {
      _exit(error.number());
    } catch (...) {
      _exit(99);
    }
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1000;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace zorva
