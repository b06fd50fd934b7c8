#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "common/system_info.h"

namespace zorva {

// The figures of the Linux machine the program runs on.
//
// - largestFreeBlock: the memory the program could still take: the kernel's
//   estimate of memory available to new allocations (MemAvailable in
//   /proc/meminfo), no more than the data-size limit of the process allows.
// - freeHeap: that, plus what the allocator holds free already (mallinfo2).
//   Both are real byte counts, far larger than any PC had: whoever shows
//   them in a narrow field scales them.
// - osMajorVersion: the kernel release's major number (6 for "6.1.0-18").
// - freeDiskBytes: space available to the user on the current directory's
//   file system; -1 when unknown.
// - currentDirectory: the absolute path of the current directory.
// - installedDataFolder and userDataFolder: as main finds them.
class LinuxSystemInfo final : public SystemInfo {
 public:
  explicit LinuxSystemInfo(std::string installedDataFolder = {}, std::string userDataFolder = {})
      : installedDataFolder_(std::move(installedDataFolder)), userDataFolder_(std::move(userDataFolder)) {}

  std::int64_t largestFreeBlock() const override;
  std::int64_t freeHeap() const override;
  int osMajorVersion() const override;
  std::int64_t freeDiskBytes() const override;
  std::string currentDirectory() const override;
  std::string installedDataFolder() const override { return installedDataFolder_; }
  std::string userDataFolder() const override { return userDataFolder_; }

 private:
  std::string installedDataFolder_;
  std::string userDataFolder_;
};

}  // namespace zorva
