#include "common/files.h"

#include <cerrno>

#include "common/digits.h"
#include "common/file_paths.h"

namespace zorva {

namespace {

constexpr int kTemporaryTries = 16;
constexpr int kTagDigits = 8;
constexpr std::int64_t kStaleTemporarySeconds = 60 * 60;
constexpr std::string_view kTemporarySuffix = ".TMP";

// ZORVHST.DAT gives ZORVHST.: the name up to its last dot, and a dot.
std::string temporaryPrefix(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot)) + ".";
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTagDigits + kTemporarySuffix.size()) return false;
  if (name.substr(0, prefix.size()) != prefix || !name.ends_with(kTemporarySuffix)) return false;
  for (char c : name.substr(prefix.size(), kTagDigits))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// A file of a name no other run uses, created new: never an existing file,
// nor one a link points at.
std::unique_ptr<AppendFile> createTemporary(Files& files, const std::string& folder, const std::string& prefix,
                                            unsigned mode, std::string& path, int& error) {
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    const std::string tag = hexPadded(files.temporaryTag(), 8);
    path = joinPath(folder, prefix + tag + std::string(kTemporarySuffix));
    std::unique_ptr<AppendFile> file = files.createNew(path, mode, error);
    if (file || error != EEXIST) return file;
  }
  return nullptr;
}

// A run killed between creating its temporary and renaming it leaves the
// temporary behind; after an hour it is surely no live run's.
void removeStaleTemporaries(Files& files, const std::string& folder, const std::string& prefix) {
  int error = 0;
  for (const std::string& name : files.list(folder, error)) {
    if (!isTemporaryName(name, prefix)) continue;
    const std::string path = joinPath(folder, name);
    const FileStatus status = files.status(path, Links::DontFollow);
    if (status.kind == FileKind::Plain && status.ageSeconds > kStaleTemporarySeconds) (void)files.remove(path);
  }
}

}  // namespace

int replaceFile(Files& files, const std::string& path, std::string_view bytes, unsigned mode,
                std::string& failedPath) {
  const std::string folder = folderOf(path);
  const std::string prefix = temporaryPrefix(nameOf(path));
  removeStaleTemporaries(files, folder, prefix);

  const FileStatus old = files.status(path, Links::DontFollow);
  if (old.kind == FileKind::Plain) mode = old.mode;
  std::string temporary;
  int error = 0;
  std::unique_ptr<AppendFile> file = createTemporary(files, folder, prefix, mode, temporary, error);
  failedPath = temporary;
  if (!file) return error;
  error = file->append(bytes);
  file.reset();
  if (error == 0) {
    error = files.renameOver(temporary, path);
    if (error != 0) failedPath = path;
  }
  if (error != 0) (void)files.remove(temporary);
  return error;
}

}  // namespace zorva
