#include "knowledge/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <cerrno>
#include <filesystem>
#include <functional>

#include "common/memory_files.h"
#include "common/runtime_error.h"
#include "platform/posix_files.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

TEST(DataFileTest, PathForTheDirectoryArgument) {
  // One leading backslash is dropped, the others turn into slashes, and a slash is added before
  // the file name where none stands. So "\\DATA\\" in this notation would lose its first backslash
  // and give "DATA/Zorva.dat".
  const struct {
    const char* directory;
    const char* path;
  } cases[] = {
      {"", "Zorva.dat"},
      {"\\", "Zorva.dat"},  // the current directory, not the root
      {"data", "data/Zorva.dat"},
      {"data/", "data/Zorva.dat"},
      {"data\\", "data/Zorva.dat"},
      {"C:\\DATA", "C:/DATA/Zorva.dat"},
      {"C:\\DATA\\", "C:/DATA/Zorva.dat"},
      {"\\DATA", "DATA/Zorva.dat"},  // relative to the current directory
      {"\\DATA\\SUB", "DATA/SUB/Zorva.dat"},
      {"/usr/share/qmxzorva", "/usr/share/qmxzorva/Zorva.dat"},  // stays absolute
      {"/", "/Zorva.dat"},
      {"\\\\server", "/server/Zorva.dat"},  // only one leading backslash goes
  };
  for (const auto& c : cases) EXPECT_EQ(dataFilePathFor(c.directory), c.path) << "[" << c.directory << "]";
}

// The error code of looking for path below base, which must name the data
// file and the folder it was looked for in.
RuntimeErrorCode errorCodeOf(const std::string& path, const std::string& base, const std::string& folder) {
  PosixFiles files;
  try {
    locateDataFile(files, path, base, "");
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.place(), "ZORVA.DAT in " + folder) << path;
    return error.code();
  }
  return RuntimeErrorCode{};
}

TEST(DataFileTest, FindsTheFileWithoutRegardToCase) {
  PosixFiles files;
  TempFolder folder;
  std::filesystem::create_directory(folder.file("kb"));
  folder.write("kb/ZORVA.DAT", "K A\r\n");
  EXPECT_EQ(locateDataFile(files, "kb/Zorva.dat", folder.path(), ""), folder.file("kb/ZORVA.DAT"));
  EXPECT_EQ(locateDataFile(files, folder.file("kb/Zorva.dat"), "", ""), folder.file("kb/ZORVA.DAT"));
  // The folder itself must match exactly.
  EXPECT_EQ(errorCodeOf("KB/Zorva.dat", folder.path(), folder.file("KB")), RuntimeErrorCode::PathNotFound);
}

TEST(DataFileTest, PrefersTheExactNameThenTheFirstInNameOrder) {
  PosixFiles files;
  TempFolder folder;
  folder.write("zorva.dat", "lower");
  folder.write("ZORVA.DAT", "upper");
  EXPECT_EQ(locateDataFile(files, "Zorva.dat", folder.path(), ""), folder.file("ZORVA.DAT"));
  folder.write("Zorva.dat", "exact");
  EXPECT_EQ(locateDataFile(files, "Zorva.dat", folder.path(), ""), folder.file("Zorva.dat"));
}

TEST(DataFileTest, MissingFileFolderOrAFolderInItsPlaceAreRuntimeErrors) {
  // A link to a device that never ends and a pipe that waits for a writer
  // are refused like a folder, whichever name finds them.
  for (const char* name : {"Zorva.dat", "zorva.DAT"}) {
    TempFolder traps;
    std::filesystem::create_symlink("/dev/zero", traps.file(name));
    EXPECT_EQ(errorCodeOf("Zorva.dat", traps.path(), traps.path()), RuntimeErrorCode::AccessDenied) << name;
    TempFolder pipe;
    ASSERT_EQ(mkfifo(pipe.file(name).c_str(), 0600), 0);
    EXPECT_EQ(errorCodeOf("Zorva.dat", pipe.path(), pipe.path()), RuntimeErrorCode::AccessDenied) << name;
  }
  TempFolder folder;
  EXPECT_EQ(errorCodeOf("Zorva.dat", folder.path(), folder.path()), RuntimeErrorCode::FileNotFound);
  EXPECT_EQ(errorCodeOf("nowhere/Zorva.dat", folder.path(), folder.file("nowhere")), RuntimeErrorCode::PathNotFound);
  folder.write("plain", "");
  EXPECT_EQ(errorCodeOf("plain/Zorva.dat", folder.path(), folder.file("plain")), RuntimeErrorCode::PathNotFound);
  std::filesystem::create_directory(folder.file("ZORVA.DAT"));
  EXPECT_EQ(errorCodeOf("Zorva.dat", folder.path(), folder.path()), RuntimeErrorCode::AccessDenied);
}

TEST(DataFileTest, SizeAndBytes) {
  PosixFiles files;
  TempFolder folder;
  std::string bytes(70000, 'x');
  bytes += "\r\n\x1a tail";
  folder.write("Zorva.dat", bytes);
  EXPECT_EQ(dataFileSize(files, folder.file("Zorva.dat"), ""), static_cast<std::int64_t>(bytes.size()));
  const DataFileBytes read = readDataFile(files, folder.file("Zorva.dat"), "");
  EXPECT_EQ(read.bytes, bytes);
  EXPECT_EQ(read.readError, 0);
  try {
    readDataFile(files, folder.file("missing"), "");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 002 at reading missing in " + folder.path() + ".");
  }
}

// The reader's faults, on the in-memory file system: a read that fails
// half-way keeps what came before it and says why; a file that vanishes or
// turns into a trap between the look and the read is a run-time error.
TEST(DataFileTest, FaultsWhileReading) {
  using Op = MemoryFiles::Op;
  const std::string bytes = "K MOTHER\r\nR TELL ME MORE.\r\n";
  const struct {
    const char* name;
    std::function<void(MemoryFiles&)> set;
    std::string read;  // the bytes read, when no error is thrown
    int readError;
    int thrown;
  } cases[] = {
      {"a whole read", [](MemoryFiles&) {}, bytes, 0, 0},
      {"a read cut short", [](MemoryFiles& m) { m.cutReads("ZORVA.DAT", 9); }, bytes.substr(0, 9), 100, 0},
      {"a file that cannot be opened", [](MemoryFiles& m) { m.failNext(Op::Read, "ZORVA.DAT", EACCES); }, "", 0, 5},
      {"a file that vanishes after it was found",
       [](MemoryFiles& m) {
         m.beforeNext(Op::Read, "ZORVA.DAT", [](MemoryFiles& f, const std::string& path) { (void)f.remove(path); });
       },
       "", 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    files.putFile("/kb/ZORVA.DAT", bytes);
    c.set(files);
    const std::string found = locateDataFile(files, "Zorva.dat", "/kb", "/kb");
    EXPECT_EQ(found, "/kb/ZORVA.DAT");
    EXPECT_EQ(dataFileSize(files, found, "/kb"), static_cast<std::int64_t>(bytes.size()));
    try {
      const DataFileBytes read = readDataFile(files, found, "/kb");
      EXPECT_EQ(read.bytes, c.read);
      EXPECT_EQ(read.readError, c.readError);
      EXPECT_EQ(c.thrown, 0);
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), c.thrown);
      EXPECT_EQ(error.place(), "reading ZORVA.DAT in /kb");
    }
  }
}

}  // namespace
}  // namespace zorva
