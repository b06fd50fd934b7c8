#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

// The modes files and folders are born with (the umask narrows them).
inline constexpr unsigned kPrivateFolderMode = 0700;
inline constexpr unsigned kPrivateFileMode = 0600;

// What a path names. A link is one only when it is not followed.
enum class FileKind { Missing, Plain, Folder, Link, Other };

struct FileStatus {
  FileKind kind = FileKind::Missing;
  std::int64_t size = 0;
  unsigned mode = 0;             // the permission bits
  std::int64_t ageSeconds = 0;   // since the content last changed
  int error = 0;                 // errno when the path could not be looked at (not for a missing one)
};

// Whether a status follows a link to what it names.
enum class Links { Follow, DontFollow };

// The bytes of a file and why reading stopped: openError when it could not
// be opened (nothing read), readError when a read failed after opening
// (bytes hold what came before). Both are errno values, 0 for none.
struct FileRead {
  std::string bytes;
  int openError = 0;
  int readError = 0;
};

// A file created new and open for writing at its end.
class AppendFile {
 public:
  virtual ~AppendFile() = default;
  // Writes bytes at the end and hands them to the system at once, all or
  // nothing: a write cut short (a full disk, the file-size limit) is taken
  // back, so the file ends where it ended before. Gives 0, or the errno.
  [[nodiscard]] virtual int append(std::string_view bytes) = 0;
};

// The file system, as the program uses it. Paths are plain strings with "/"
// between names. Operations give 0 or the errno of the failure; none throws
// (but std::bad_alloc when memory runs out).
class Files {
 public:
  virtual ~Files() = default;

  // At most limit bytes from the start of the file (a link is followed); of
  // a plain file no more than it held when opened, so a file that grows
  // meanwhile is read as it stood. Opening never waits for a pipe's writer.
  [[nodiscard]] virtual FileRead read(const std::string& path, std::size_t limit) = 0;
  [[nodiscard]] virtual FileStatus status(const std::string& path, Links links) = 0;
  // Creates path as a new file with mode (narrowed by the umask) and opens
  // it; never opens what is there already, a link included, even one that
  // leads nowhere: then error is EEXIST. Null, with error set, on a failure.
  [[nodiscard]] virtual std::unique_ptr<AppendFile> createNew(const std::string& path, unsigned mode,
                                                              int& error) = 0;
  // Renames from to to, replacing whatever to named (a link itself, never
  // what it leads to).
  [[nodiscard]] virtual int renameOver(const std::string& from, const std::string& to) = 0;
  // Removes the name (a link itself, never what it leads to).
  [[nodiscard]] virtual int remove(const std::string& path) = 0;
  // The names in a folder, "." and ".." left out, in no set order.
  [[nodiscard]] virtual std::vector<std::string> list(const std::string& folder, int& error) = 0;
  // Makes a folder with mode (narrowed by the umask); EEXIST when the name is taken.
  [[nodiscard]] virtual int makeFolder(const std::string& path, unsigned mode) = 0;
  // A word for a temporary file's name, which another run writing in the
  // same folder at the same time is unlikely to draw.
  [[nodiscard]] virtual std::uint32_t temporaryTag() = 0;
};

// Writes bytes as the file at path through a temporary file in its folder
// and a rename over it, so that path holds its old bytes or the new ones,
// whole, whenever the program is stopped. The temporary is named after path:
// ZORVHST.DAT is written as ZORVHST.TAG.TMP, TAG eight hexadecimal digits
// no other run picks; one that cannot be written whole is removed, and so
// are the temporaries of path older than an hour (left by a run killed
// mid-write). The new file is born with the mode of the plain file it
// replaces, or else with mode (the umask narrows either). Gives 0 or the errno, and then in failedPath the file
// it failed on.
[[nodiscard]] int replaceFile(Files& files, const std::string& path, std::string_view bytes, unsigned mode,
                              std::string& failedPath);

}  // namespace zorva
