/*
 * Forks a child that lowers its own file size limit before it runs the body, so the parent's limit
 * stays as it was. The parent waits and gives the exit code, or -1 when fork or waitpid failed or
 * a signal ended the child.
 */
#include "support/file_size_limit.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/runtime_error.h"

namespace zorva {

int runWithFileSizeLimit(std::uintmax_t limit, const std::function<void()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(98);
    signal(SIGXFSZ, SIG_IGN);
    try {
      body();
    } catch (const RuntimeError& error) {
      _exit(error.number());
    } catch (...) {
      _exit(99);
    }
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace zorva
