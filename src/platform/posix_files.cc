/*
 * Carries out file operations with direct system calls and hands failures back as errno values,
 * through an int result, an out parameter or a field of the result. Descriptor closes what read
 * opens and what an append file holds. createNew starts an empty file and passes its descriptor to
 * a PosixAppendFile, which then keeps its own count of the bytes written whole.
 */
#include "platform/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace zorva {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and by then the number may belong to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

class PosixAppendFile final : public AppendFile {
 public:
  explicit PosixAppendFile(int fd) : fd_(fd) {}

  int append(std::string_view bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = ::write(fd_.get(), bytes.data() + done, bytes.size() - done);
      if (wrote > 0) {
        done += static_cast<std::size_t>(wrote);
        continue;
      }
      if (wrote < 0 && errno == EINTR) continue;
      // A write of 0 bytes sets no errno, so EIO stands in for it. With size_ at 100, a 50-byte
      // append that fails after 30 is cut back to 100; the seek is needed because ftruncate leaves
      // the offset at 130, and the next write would leave a gap.
      const int error = wrote < 0 ? errno : EIO;
      // The part that got in is taken back: the file ends on its last whole write.
      if (done > 0) {
        (void)!::ftruncate(fd_.get(), size_);
        (void)::lseek(fd_.get(), size_, SEEK_SET);
      }
      return error;
    }
    size_ += static_cast<off_t>(done);
    return 0;
  }

 private:
  Descriptor fd_;
  // Starts at 0 because createNew only opens files it has just created; it grows only after a
  // whole append.
  off_t size_ = 0;
};

FileKind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Plain;
  if (S_ISDIR(mode)) return FileKind::Folder;
  if (S_ISLNK(mode)) return FileKind::Link;
  return FileKind::Other;
}

}  // namespace

FileRead PosixFiles::read(const std::string& path, std::size_t limit) {
  FileRead result;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    result.openError = errno;
    return result;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    result.openError = errno;
    return result;
  }
  if (S_ISREG(info.st_mode)) {
    // A limit of 10000 on a 300-byte file becomes 300, so bytes added after the fstat are not
    // read.
    limit = std::min(limit, static_cast<std::size_t>(info.st_size));
  } else {
    // A pipe or a device is read as it comes, to its end or the limit.
    (void)::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  }
  if (S_ISREG(info.st_mode)) result.bytes.reserve(limit);
  char chunk[1 << 16];
  while (result.bytes.size() < limit) {
    const ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, limit - result.bytes.size()));
    if (n > 0) {
      result.bytes.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      // The bytes read before the failure stay in the result. A folder opens without error and
      // fails here, with EISDIR.
      result.readError = errno;
      break;
    }
  }
  return result;
}

FileStatus PosixFiles::status(const std::string& path, Links links) {
  FileStatus status;
  struct stat info {};
  const int done = links == Links::Follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
  if (done != 0) {
    // A missing path is an answer, not a failure: error is left alone and the other fields keep
    // their defaults.
    if (errno != ENOENT && errno != ENOTDIR) status.error = errno;
    return status;
  }
  status.kind = kindOf(info.st_mode);
  status.size = static_cast<std::int64_t>(info.st_size);
  // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
  status.mode = static_cast<unsigned>(info.st_mode & 07777);
  // Negative when the modification time lies ahead of the clock.
  status.ageSeconds = static_cast<std::int64_t>(std::time(nullptr) - info.st_mtime);
  return status;
}

std::unique_ptr<AppendFile> PosixFiles::createNew(const std::string& path, unsigned mode, int& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  error = 0;
  return std::make_unique<PosixAppendFile>(fd);
}

int PosixFiles::renameOver(const std::string& from, const std::string& to) {
  // An existing target is replaced in one step; across file systems the call fails with EXDEV.
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFiles::remove(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

std::vector<std::string> PosixFiles::list(const std::string& folder, int& error) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    error = errno;
    return names;
  }
  error = 0;
  // readdir returns null both at the end and on failure, and only errno tells them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  // Looked at before closedir, which may set errno itself. Names gathered before a failure are
  // still returned.
  if (errno != 0) error = errno;
  ::closedir(dir);
  return names;
}

int PosixFiles::makeFolder(const std::string& path, unsigned mode) {
  return ::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

// From the system's entropy source; should it fail, the process number and
// the time of day with a count still set runs apart.
std::uint32_t PosixFiles::temporaryTag() {
  std::uint32_t tag = 0;
  if (getentropy(&tag, sizeof tag) == 0) return tag;
  static std::uint32_t count = 0;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return (static_cast<std::uint32_t>(getpid()) * 2654435761u) ^ static_cast<std::uint32_t>(now.tv_nsec) ^ ++count;
}

}  // namespace zorva
