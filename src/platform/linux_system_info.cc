/*
 * Answers questions about memory, kernel, disk and directory by asking the system afresh at each
 * call. Both memory figures rest on the same estimate of available memory. A query that fails
 * gives a fallback value, not an error.
 */
#include "platform/linux_system_info.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zorva {

namespace {

// MemAvailable in bytes; without it (old kernels, no /proc) the free pages.
std::int64_t availableMemory() {
  if (std::FILE* meminfo = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    long long kib = -1;
    while (std::fgets(line, sizeof line, meminfo)) {
      // Until the line is found kib stays -1, which sends the function on to the page count below.
      if (std::sscanf(line, "MemAvailable: %lld kB", &kib) == 1) break;
    }
    std::fclose(meminfo);
    if (kib >= 0) return kib * 1024;
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? static_cast<std::int64_t>(pages) * pageSize : 0;
}

}  // namespace

std::int64_t LinuxSystemInfo::largestFreeBlock() const {
  std::int64_t available = availableMemory();
  rlimit limit{};
  // An unlimited value is ruled out first: cast to a signed number it would turn negative and win
  // the comparison.
  if (getrlimit(RLIMIT_DATA, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const auto cap = static_cast<std::int64_t>(limit.rlim_cur);
    if (cap < available) available = cap;
  }
  return available;
}

std::int64_t LinuxSystemInfo::freeHeap() const {
  const struct mallinfo2 info = mallinfo2();
  return largestFreeBlock() + static_cast<std::int64_t>(info.fordblks);
}

int LinuxSystemInfo::osMajorVersion() const {
  utsname name{};
  if (uname(&name) != 0) return 0;
  // Parsing stops at the first dot.
  return std::atoi(name.release);
}

std::int64_t LinuxSystemInfo::freeDiskBytes() const {
  struct statvfs fs{};
  if (statvfs(".", &fs) != 0) return -1;
  // f_bavail leaves out blocks reserved for root, and is counted in units of f_frsize.
  return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

std::string LinuxSystemInfo::currentDirectory() const {
  std::vector<char> buffer(4096);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size())) break;
    // ERANGE means only that the path did not fit, so the buffer doubles, 4096 to 8192 and on;
    // other failures give the relative ".".
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  std::string path(buffer.data());
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace zorva
