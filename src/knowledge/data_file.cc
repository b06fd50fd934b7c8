/*
 * Turns a directory argument into a path, finds the file that path stands for, and gives its size
 * or its bytes. dataFilePathFor only shapes text; the other functions reach the disk through Files
 * and turn its error numbers into RuntimeError codes. dataFileSize and readDataFile use their path
 * exactly as given, so a name that may differ in case must first go through locateDataFile.
 * currentDirectory only helps to name the place in an error.
 */
#include "knowledge/data_file.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "common/file_paths.h"
#include "common/files.h"
#include "common/runtime_error.h"

namespace zorva {

namespace {

// Folds only a to z, so other bytes must match exactly. Sizes are compared first because
// std::equal takes its length from a and would read past a shorter b.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

// The name the messages give the data file, whatever its case on disk.
constexpr const char* kShownName = "ZORVA.DAT";

std::string fullPath(const std::string& path, const std::string& currentDirectory) {
  return isAbsolutePath(path) ? path : joinPath(currentDirectory, path);
}

std::string readingPlace(const std::string& path, const std::string& currentDirectory) {
  return placeOf("reading", fullPath(path, currentDirectory));
}

}  // namespace

std::string dataFilePathFor(std::string_view directory) {
  std::string path(directory);
  if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
  path += kDataFileName;
  // This must come before the replacement, which would turn "\DATA" into the absolute "/DATA". An
  // empty directory has become "\Zorva.dat" by now and ends as "Zorva.dat".
  if (path.front() == '\\') path.erase(0, 1);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string locateDataFile(Files& files, const std::string& path, const std::string& baseDirectory,
                           const std::string& currentDirectory) {
  const std::string full = isAbsolutePath(path) ? path : joinPath(baseDirectory, path);
  const std::string folder = folderOf(full).empty() ? std::string(".") : folderOf(full);
  const std::string name = nameOf(full);
  const std::string place = placeOf("", fullPath(joinPath(folder, kShownName), currentDirectory));

  if (files.status(folder, Links::Follow).kind != FileKind::Folder)
    throw RuntimeError(RuntimeErrorCode::PathNotFound, place);

  // Only a plain file is read: a folder, a device that never ends (a link
  // to /dev/zero) or a pipe that waits for a writer is refused.
  const FileKind exact = files.status(full, Links::Follow).kind;
  if (exact == FileKind::Plain) return full;
  if (exact != FileKind::Missing) throw RuntimeError(RuntimeErrorCode::AccessDenied, place);

  int error = 0;
  std::vector<std::string> matches;
  for (const std::string& entry : files.list(folder, error))
    if (sameNameIgnoringCase(entry, name)) matches.push_back(entry);
  // Tested before the matches, so that a folder that cannot be listed is not reported as a missing
  // file.
  if (error != 0) throw RuntimeError(runtimeErrorCodeFor(error, false), place);
  if (matches.empty()) throw RuntimeError(RuntimeErrorCode::FileNotFound, place);
  // Makes the choice independent of the listing order: of "Zorva.dat" and "ZORVA.DAT" the second
  // wins, as 'O' sorts before 'o'.
  std::sort(matches.begin(), matches.end());
  const std::string found = joinPath(folder, matches.front());
  if (files.status(found, Links::Follow).kind != FileKind::Plain)
    throw RuntimeError(RuntimeErrorCode::AccessDenied, place);
  return found;
}

std::int64_t dataFileSize(Files& files, const std::string& path, const std::string& currentDirectory) {
  const FileStatus status = files.status(path, Links::Follow);
  // A missing file may come without an error number; ENOENT then takes its place.
  if (status.kind == FileKind::Missing)
    throw RuntimeError(runtimeErrorCodeFor(status.error == 0 ? ENOENT : status.error, false),
                       readingPlace(path, currentDirectory));
  return status.size;
}

DataFileBytes readDataFile(Files& files, const std::string& path, const std::string& currentDirectory) {
  FileRead read = files.read(path, std::numeric_limits<std::size_t>::max());
  if (read.openError != 0)
    throw RuntimeError(runtimeErrorCodeFor(read.openError, false), readingPlace(path, currentDirectory));
  DataFileBytes result;
  result.bytes = std::move(read.bytes);
  if (read.readError != 0) result.readError = static_cast<int>(runtimeErrorCodeFor(read.readError, false));
  return result;
}

}  // namespace zorva
