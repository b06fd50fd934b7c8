#pragma once

#include <string>

namespace zorva {

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // path() / relative.
  std::string file(const std::string& relative) const;
  // The whole file as bytes; empty when it cannot be read.
  std::string read(const std::string& relative) const;
  void write(const std::string& relative, const std::string& bytes) const;
  bool exists(const std::string& relative) const;

 private:
  std::string path_;
};

}  // namespace zorva
