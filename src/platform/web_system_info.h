#pragma once

#include <cstdint>
#include <string>

#include "common/system_info.h"

namespace zorva {

// Figures about the page the program runs in: memory is the WebAssembly
// heap (what the allocator holds free plus what the heap may still grow
// by), disk is the storage the browser still grants the site, and the
// current directory is the folder the page keeps in the browser's storage.
class WebSystemInfo final : public SystemInfo {
 public:
  explicit WebSystemInfo(std::string directory) : directory_(std::move(directory)) {}

  std::int64_t largestFreeBlock() const override;
  std::int64_t freeHeap() const override;
  // A browser names no system version; it counts as a current one.
  int osMajorVersion() const override { return 6; }
  std::int64_t freeDiskBytes() const override;
  std::string currentDirectory() const override { return directory_; }
  // The page hands the program its data file in the current directory.
  std::string installedDataFolder() const override { return ""; }
  std::string userDataFolder() const override { return ""; }

 private:
  std::string directory_;
};

}  // namespace zorva
