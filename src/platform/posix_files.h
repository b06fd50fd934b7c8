#pragma once

#include "common/files.h"

namespace zorva {

// The file system through the POSIX calls. Files and folders get their
// mode in the call that creates them (then the umask narrows it), never
// afterwards by path; a file is created with O_EXCL and O_NOFOLLOW, so
// nothing is ever written through a link. Reading opens without waiting
// for a pipe's writer.
class PosixFiles final : public Files {
 public:
  FileRead read(const std::string& path, std::size_t limit) override;
  FileStatus status(const std::string& path, Links links) override;
  std::unique_ptr<AppendFile> createNew(const std::string& path, unsigned mode, int& error) override;
  int renameOver(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;
  std::vector<std::string> list(const std::string& folder, int& error) override;
  int makeFolder(const std::string& path, unsigned mode) override;
  std::uint32_t temporaryTag() override;
};

}  // namespace zorva
