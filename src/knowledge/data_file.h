#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorva {

class Files;

// The name the data file is opened under; on disk it is found without regard
// to case (ZORVA.DAT, Zorva.dat, ...).
inline constexpr std::string_view kDataFileName = "Zorva.dat";

// The data file's path for the directory argument (empty for none): the
// directory, a separator unless it already ends in "/" or "\", and the file
// name; then one leading backslash is dropped (so "\DATA" is relative and "\"
// the current directory), and every backslash becomes "/" (so "/usr/share"
// stays absolute).
std::string dataFilePathFor(std::string_view directory);

// The file to open for path: a relative path is taken below baseDirectory
// (and left relative when baseDirectory is empty); the folder must match
// exactly, the file name in it is matched without regard to case, an exact
// match first, else the first match in name order. Throws RuntimeError at
// "ZORVA.DAT in <folder>": 3 when the folder is missing, 2 when no file of
// that name is in it, 5 when the name is no plain file (a folder, a device,
// a pipe). Here and below, a relative path is named in a failure's place
// below currentDirectory.
std::string locateDataFile(Files& files, const std::string& path, const std::string& baseDirectory,
                           const std::string& currentDirectory);

// The size in bytes of the file at path. Throws RuntimeError at "reading
// <file> in <folder>" when it cannot be looked at.
std::int64_t dataFileSize(Files& files, const std::string& path, const std::string& currentDirectory);

// The bytes of a file, and why reading stopped early: 0 when the whole file
// was read, else the error code of the failed read (100 for a disk read
// error); bytes then hold what was read before the failure.
struct DataFileBytes {
  std::string bytes;
  int readError = 0;
};

// Reads the whole file at path, as large as it is when opened: what it
// grows by meanwhile is not read. Throws RuntimeError as dataFileSize does
// when it cannot be opened; a failure after opening is reported in readError.
DataFileBytes readDataFile(Files& files, const std::string& path, const std::string& currentDirectory);

}  // namespace zorva
