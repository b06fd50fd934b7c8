#pragma once

#include <cstdint>
#include <string>

#include "common/system_info.h"

namespace zorva {

// Machine figures for tests and the author's tool: whatever the public
// fields say. The defaults are those of a roomy machine.
class FixedSystemInfo final : public SystemInfo {
 public:
  std::int64_t largestFreeBlock() const override { return largestFreeBlockBytes; }
  std::int64_t freeHeap() const override { return freeHeapBytes; }
  int osMajorVersion() const override { return osMajor; }
  std::int64_t freeDiskBytes() const override { return freeDisk; }
  std::string currentDirectory() const override { return directory; }
  std::string installedDataFolder() const override { return installedData; }
  std::string userDataFolder() const override { return userData; }

  std::int64_t largestFreeBlockBytes = 512LL * 1024 * 1024;
  std::int64_t freeHeapBytes = 400000;
  int osMajor = 6;
  std::int64_t freeDisk = 2LL * 1024 * 1024 * 1024;
  std::string directory = "/home/zorva";
  std::string installedData;
  std::string userData;
};

}  // namespace zorva
