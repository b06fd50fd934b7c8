#include "knowledge/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "common/runtime_error.h"
#include "common/words.h"

namespace zorva {

namespace fs = std::filesystem;

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperCased(x) == upperCased(y); });
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// The name the messages give the data file, whatever its case on disk.
constexpr const char* kShownName = "ZORVA.DAT";

std::string readingPlace(const std::string& path) { return placeOf("reading", path); }

OpenFile openForReading(const std::string& path) {
  errno = 0;
  OpenFile file(std::fopen(path.c_str(), "rb"));
  if (!file) throw RuntimeError(runtimeErrorCodeFor(errno == 0 ? EIO : errno, false), readingPlace(path));
  return file;
}

}  // namespace

std::string dataFilePathFor(std::string_view directory) {
  std::string path(directory);
  if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
  path += kDataFileName;
  if (path.front() == '\\') path.erase(0, 1);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string locateDataFile(const std::string& path, const std::string& baseDirectory) {
  fs::path full(path);
  if (full.is_relative() && !baseDirectory.empty()) full = fs::path(baseDirectory) / full;
  fs::path folder = full.parent_path();
  if (folder.empty()) folder = ".";
  const std::string name = full.filename().string();
  const std::string place = placeOf("", (folder / kShownName).string());

  std::error_code error;
  if (!fs::is_directory(folder, error)) throw RuntimeError(RuntimeErrorCode::PathNotFound, place);

  // Only a plain file is read: a folder, a device that never ends (a link
  // to /dev/zero) or a pipe that waits for a writer is refused.
  const fs::file_status exact = fs::status(full, error);
  if (fs::exists(exact) && !fs::is_regular_file(exact)) throw RuntimeError(RuntimeErrorCode::AccessDenied, place);
  if (fs::exists(exact)) return full.string();

  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (sameNameIgnoringCase(entry, name)) matches.push_back(entry);
  }
  if (error) throw RuntimeError(runtimeErrorCodeFor(error.value(), false), place);
  if (matches.empty()) throw RuntimeError(RuntimeErrorCode::FileNotFound, place);
  std::sort(matches.begin(), matches.end());
  const fs::path found = folder / matches.front();
  if (!fs::is_regular_file(found, error)) throw RuntimeError(RuntimeErrorCode::AccessDenied, place);
  return found.string();
}

std::int64_t dataFileSize(const std::string& path) {
  OpenFile file = openForReading(path);
  const long size = std::fseek(file.get(), 0, SEEK_END) == 0 ? std::ftell(file.get()) : -1;
  if (size < 0) throw RuntimeError(RuntimeErrorCode::DiskReadError, readingPlace(path));
  return size;
}

DataFileBytes readDataFile(const std::string& path) {
  OpenFile file = openForReading(path);
  // No more than the size the file has now: one that grows while it is read
  // is read as it stood.
  std::int64_t left = -1;
  if (std::fseek(file.get(), 0, SEEK_END) == 0) left = std::ftell(file.get());
  if (left < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
    throw RuntimeError(RuntimeErrorCode::DiskReadError, readingPlace(path));
  DataFileBytes result;
  result.bytes.reserve(static_cast<std::size_t>(left));
  char chunk[1 << 16];
  while (left > 0) {
    errno = 0;
    const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(left, sizeof chunk));
    const std::size_t got = std::fread(chunk, 1, want, file.get());
    result.bytes.append(chunk, got);
    left -= static_cast<std::int64_t>(got);
    if (got == want) continue;
    if (std::ferror(file.get()) != 0)
      result.readError = static_cast<int>(runtimeErrorCodeFor(errno == 0 ? EIO : errno, false));
    break;
  }
  return result;
}

}  // namespace zorva
