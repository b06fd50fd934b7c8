#pragma once

#include <cstdint>
#include <string>

namespace zorva {

// Figures about the machine the program runs on.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // The largest block of memory the program could still take, in bytes.
  virtual std::int64_t largestFreeBlock() const = 0;
  // Free memory in bytes, as the status header shows it.
  virtual std::int64_t freeHeap() const = 0;
  virtual int osMajorVersion() const = 0;
  // Free space of the current directory's file system in bytes; -1 when unknown.
  virtual std::int64_t freeDiskBytes() const = 0;
  // The current directory's full path, without a trailing separator.
  virtual std::string currentDirectory() const = 0;
  // The folder an installed program keeps ZORVA.DAT in; empty for a
  // program that was not installed (a development build).
  virtual std::string installedDataFolder() const = 0;
  // Where a program that uses its installed data folder keeps this user's
  // own files, HISTORY below it ($XDG_DATA_HOME/qmxzorva); empty when there
  // is no such folder.
  virtual std::string userDataFolder() const = 0;
};

}  // namespace zorva
