#include "knowledge/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <filesystem>

#include "common/runtime_error.h"
#include "platform/posix_files.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

TEST(DataFileTest, PathForTheDirectoryArgument) {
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

}  // namespace
}  // namespace zorva
