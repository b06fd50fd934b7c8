/*
 * Checks the way from a directory argument to the bytes of the data file. dataFilePathFor builds a
 * path from the argument, locateDataFile turns it into the name that exists on disk, and
 * dataFileSize and readDataFile work on that name. Failures arrive as a RuntimeError that carries
 * a code and the place passed in by the caller.
 */
#include "knowledge/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <filesystem>

#include "common/runtime_error.h"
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

// Also checks that the error names the place handed in. Without an error it returns the
// value-initialized code, which the caller's comparison then has to tell from the expected one.
RuntimeErrorCode errorCodeOf(const std::string& path, const std::string& base) {
  try {
    locateDataFile(path, base, "loadKnowledgeBase");
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.place(), "loadKnowledgeBase");
    return error.code();
  }
  return RuntimeErrorCode{};
}

TEST(DataFileTest, FindsTheFileWithoutRegardToCase) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("kb"));
  folder.write("kb/ZORVA.DAT", "K A\r\n");
  EXPECT_EQ(locateDataFile("kb/Zorva.dat", folder.path(), "x"), folder.file("kb/ZORVA.DAT"));
  // An absolute path works with an empty base. The result bears the name found on disk, not the
  // one asked for.
  EXPECT_EQ(locateDataFile(folder.file("kb/Zorva.dat"), "", "x"), folder.file("kb/ZORVA.DAT"));
  // The folder itself must match exactly.
  EXPECT_EQ(errorCodeOf("KB/Zorva.dat", folder.path()), RuntimeErrorCode::PathNotFound);
}

TEST(DataFileTest, PrefersTheExactNameThenTheFirstInNameOrder) {
  TempFolder folder;
  folder.write("zorva.dat", "lower");
  folder.write("ZORVA.DAT", "upper");
  // Capitals sort before small letters in ASCII, so "ZORVA.DAT" comes before "zorva.dat". The test
  // needs a file system that keeps such names apart.
  EXPECT_EQ(locateDataFile("Zorva.dat", folder.path(), "x"), folder.file("ZORVA.DAT"));
  folder.write("Zorva.dat", "exact");
  EXPECT_EQ(locateDataFile("Zorva.dat", folder.path(), "x"), folder.file("Zorva.dat"));
}

TEST(DataFileTest, MissingFileFolderOrAFolderInItsPlaceAreRuntimeErrors) {
  // A link to a device that never ends and a pipe that waits for a writer
  // are refused like a folder, whichever name finds them.
  for (const char* name : {"Zorva.dat", "zorva.DAT"}) {
    // Each trap gets a folder of its own, so no other entry can be found in its place.
    TempFolder traps;
    std::filesystem::create_symlink("/dev/zero", traps.file(name));
    EXPECT_EQ(errorCodeOf("Zorva.dat", traps.path()), RuntimeErrorCode::AccessDenied) << name;
    TempFolder pipe;
    // If the pipe could not be made, the search would fail for another reason, so the test stops
    // here.
    ASSERT_EQ(mkfifo(pipe.file(name).c_str(), 0600), 0);
    EXPECT_EQ(errorCodeOf("Zorva.dat", pipe.path()), RuntimeErrorCode::AccessDenied) << name;
  }
  TempFolder folder;
  EXPECT_EQ(errorCodeOf("Zorva.dat", folder.path()), RuntimeErrorCode::FileNotFound);
  EXPECT_EQ(errorCodeOf("nowhere/Zorva.dat", folder.path()), RuntimeErrorCode::PathNotFound);
  folder.write("plain", "");
  // A plain file in the place of the folder counts as a missing path, not as a refused one.
  EXPECT_EQ(errorCodeOf("plain/Zorva.dat", folder.path()), RuntimeErrorCode::PathNotFound);
  std::filesystem::create_directory(folder.file("ZORVA.DAT"));
  // The folder is found without regard to case and then refused, so the code differs from that of
  // a missing file.
  EXPECT_EQ(errorCodeOf("Zorva.dat", folder.path()), RuntimeErrorCode::AccessDenied);
}

TEST(DataFileTest, SizeAndBytes) {
  TempFolder folder;
  // The size is beyond what 16 bits can count. The Ctrl-Z and the text after it must come back as
  // well: reading does not interpret bytes, the parser does.
  std::string bytes(70000, 'x');
  bytes += "\r\n\x1a tail";
  folder.write("Zorva.dat", bytes);
  EXPECT_EQ(dataFileSize(folder.file("Zorva.dat"), "x"), static_cast<std::int64_t>(bytes.size()));
  const DataFileBytes read = readDataFile(folder.file("Zorva.dat"), "x");
  EXPECT_EQ(read.bytes, bytes);
  EXPECT_EQ(read.readError, 0);
  try {
    readDataFile(folder.file("missing"), "loadKnowledgeBase");
    // Without this the test would pass when a missing file raises no error, as the check in the
    // handler would not run.
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 002 at loadKnowledgeBase.");
  }
}

}  // namespace
}  // namespace zorva
