#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/files.h"

namespace zorva {

// A file system held in memory, for the author's replay and the tests. It
// behaves as the real one does (links are followed in folders and by read
// and status, never by createNew, renameOver or remove; a file stays open
// for appending when its name is renamed or removed; the umask narrows the
// modes given at creation), records every call with the mode it asked for,
// and can be told to fail any operation on cue. Paths are full ones; the
// root folder is there from the start.
class MemoryFiles final : public Files {
 public:
  MemoryFiles();

  enum class Op { Read, Status, CreateNew, Append, RenameOver, Remove, List, MakeFolder };
  struct Call {
    Op op;
    std::string path;   // for RenameOver "from -> to"
    unsigned mode = 0;  // for CreateNew and MakeFolder: the mode asked for
  };

  FileRead read(const std::string& path, std::size_t limit) override;
  FileStatus status(const std::string& path, Links links) override;
  std::unique_ptr<AppendFile> createNew(const std::string& path, unsigned mode, int& error) override;
  int renameOver(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;
  std::vector<std::string> list(const std::string& folder, int& error) override;
  int makeFolder(const std::string& path, unsigned mode) override;
  // Tags follow one another, so a test's temporary names are the same on
  // every run.
  std::uint32_t temporaryTag() override { return 0x5EED0000u + ++tags_; }

  // Setting the scene; the folders above are made as needed (0700). Each
  // replaces what the name held.
  void putFile(const std::string& path, std::string bytes, unsigned mode = kPrivateFileMode);
  void putFolder(const std::string& path, unsigned mode = kPrivateFolderMode);
  void putLink(const std::string& path, std::string target);
  // A device or a pipe: it reads as zeros without end.
  void putOther(const std::string& path);
  void setUmask(unsigned mask) { umask_ = mask; }
  // Moves the clock of the files' ages on.
  void passTime(std::int64_t seconds) { now_ += seconds; }

  // Faults on cue. A path matches when it ends with pathEnd ("" matches all).
  // The next `times` calls of op on a matching path fail with error; for
  // Read the file cannot be opened.
  void failNext(Op op, std::string pathEnd, int error, int times = 1);
  // Reads of a matching path give its first `bytes` bytes, then fail (EIO).
  void cutReads(std::string pathEnd, std::size_t bytes);
  // The disk is full once `bytes` more have been appended: an append that
  // does not fit fails with ENOSPC and leaves nothing of itself.
  void setRoom(std::int64_t bytes) { room_ = bytes; }
  // Runs change, with the call's path, just before the next call of op on a
  // matching path (a file vanishes, a link appears between two calls).
  using Change = std::function<void(MemoryFiles&, const std::string& path)>;
  void beforeNext(Op op, std::string pathEnd, Change change);

  // Looking at the result. No link is followed.
  FileKind kindAt(const std::string& path) const;
  std::string bytesAt(const std::string& path) const;  // "" for no plain file
  unsigned modeAt(const std::string& path) const;
  std::string linkAt(const std::string& path) const;  // a link's target
  std::vector<std::string> namesIn(const std::string& folder) const;  // in name order
  const std::vector<Call>& calls() const { return calls_; }

 private:
  struct Node {
    FileKind kind = FileKind::Plain;
    std::string bytes;
    unsigned mode = 0;
    std::string target;
    std::int64_t changed = 0;
  };
  struct Fault {
    Op op;
    std::string pathEnd;
    int error;
    int times;
  };
  struct DueChange {
    Op op;
    std::string pathEnd;
    Change change;
  };
  class OpenFile;
  friend class OpenFile;

  // Records the call, runs a change due and gives the error of a fault due.
  int enter(Op op, const std::string& path, unsigned mode = 0);
  // The path with every link in its folders followed, and the last name's
  // too when followLast. ELOOP, ENOENT or ENOTDIR in error when it cannot.
  std::string resolve(const std::string& path, bool followLast, int& error) const;
  // The node's folder must be there: 0, ENOENT or ENOTDIR.
  int folderError(const std::string& resolved) const;
  std::shared_ptr<Node> at(const std::string& resolved) const;
  void put(const std::string& path, Node node);
  int appendTo(Node& node, const std::string& path, std::string_view bytes);

  std::map<std::string, std::shared_ptr<Node>> nodes_;
  std::vector<Call> calls_;
  std::vector<Fault> faults_;
  std::vector<DueChange> changes_;
  std::map<std::string, std::size_t> cuts_;
  unsigned umask_ = 022;
  std::int64_t now_ = 0;
  std::int64_t room_ = -1;  // -1: no end
  std::uint32_t tags_ = 0;
};

}  // namespace zorva
