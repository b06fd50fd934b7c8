/*
 * Runs checkCommand within the test process on small data files in temporary folders, and compares
 * its exit code and the text of its two output streams. run() gathers these three, so a test first
 * writes its files, then passes their paths as arguments. The files are real, read through
 * PosixFiles, while the memory figures come from FixedSystemInfo. Only the endless file is checked
 * in a child process.
 */
#include "author/kb_check_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/fixed_system_info.h"
#include "platform/posix_files.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

// Two keys with one reply each, in 46 bytes. Tests below expect exactly 2 groups and that size, so
// a change here must be carried into them.
constexpr const char* kCleanBase = "K MOTHER\r\nR TELL ME MORE.\r\nK Klast\r\nR GO ON.\r\n";
constexpr const char* kFaultyBase = "K I\r\nR 1\r\nK I AM\r\nR 2\r\nK Klast\r\nR GO ON.\r\n";

struct CommandRun {
  int code;
  std::string out;
  std::string errors;
};

CommandRun run(const std::vector<std::string>& args, const FixedSystemInfo& system = FixedSystemInfo()) {
  std::ostringstream out, errors;
  PosixFiles files;
  const int code = checkCommand(args, system, files, out, errors);
  return CommandRun{code, out.str(), errors.str()};
}

TEST(KbCheckCommandTest, ExitCodeSaysWhetherTheFileHasErrors) {
  TempFolder folder;
  folder.write("clean.dat", kCleanBase);
  folder.write("faulty.dat", kFaultyBase);
  const CommandRun clean = run({folder.file("clean.dat")});
  EXPECT_EQ(clean.code, 0) << clean.out << clean.errors;
  EXPECT_NE(clean.out.find("0 errors, 0 warnings"), std::string::npos) << clean.out;
  const CommandRun faulty = run({folder.file("faulty.dat")});
  EXPECT_EQ(faulty.code, 1);
  EXPECT_NE(faulty.out.find(folder.file("faulty.dat") + ":3: error:"), std::string::npos) << faulty.out;
}

TEST(KbCheckCommandTest, ADirectoryIsSearchedForItsDataFileWhateverTheCase) {
  TempFolder folder;
  folder.write("zorva.DAT", kCleanBase);
  const CommandRun found = run({folder.path()});
  EXPECT_EQ(found.code, 0) << found.errors;
  EXPECT_NE(found.out.find("groups 2 (older readers stop at 420)"), std::string::npos) << found.out;

  TempFolder empty;
  const CommandRun missing = run({empty.path()});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.errors.find("Runtime error 002"), std::string::npos) << missing.errors;
}

TEST(KbCheckCommandTest, LinesAreReportedAfterTheFindings) {
  TempFolder folder;
  folder.write("ZORVA.DAT", kCleanBase);
  folder.write("lines.txt", "my mother\r\nthe weather\r\n");
  // One of the two lines finds MOTHER, hence 1 (50.0%). Seeds 1 to 3 over 2 lines make 6 replies,
  // and 2 in a row is a whole replay.
  const CommandRun lines = run({folder.path(), "--lines", folder.file("lines.txt")});
  EXPECT_EQ(lines.code, 0) << lines.errors;
  EXPECT_NE(lines.out.find("matched by no key 1 (50.0%)\n  no key: the weather\n"), std::string::npos)
      << lines.out;
  // Then what a replay of the lines measured: no template here takes up the line.
  EXPECT_NE(lines.out.find("replies that took up the line in a replay (seeds 1 to 3, 6 replies): 0.0% echo it, "
                           "0.0% with the key itself; at most 2 in a row took up none of it\n"),
            std::string::npos)
      << lines.out;
  // The program would not find a data file under another name: no replay.
  folder.write("other.dat", kCleanBase);
  const CommandRun other = run({folder.file("other.dat"), "--lines", folder.file("lines.txt")});
  EXPECT_NE(other.out.find("replay: not run, " + folder.file("other.dat") + " is not the data file"), std::string::npos)
      << other.out;

  const CommandRun noLines = run({folder.path(), "--lines", folder.file("none.txt")});
  EXPECT_EQ(noLines.code, 1);
}

// A senses file with an unknown key is an error; misses are not.
TEST(KbCheckCommandTest, SensesAreReportedAndAnUnknownKeyIsAnError) {
  TempFolder folder;
  folder.write("ZORVA.DAT", kCleanBase);
  folder.write("senses.txt", "MOTHER\tmy mother is kind\nMOTHER\tthe weather\n");
  folder.write("unknown.txt", "FATHER\tmy father\n");
  const CommandRun senses = run({folder.path(), "--senses", folder.file("senses.txt")});
  EXPECT_EQ(senses.code, 0) << senses.errors;
  EXPECT_NE(senses.out.find("2 cases, reached 1 (50.0%), missed 1, errors 0\n"), std::string::npos) << senses.out;
  EXPECT_NE(senses.out.find("senses.txt:2: miss: \"the weather\""), std::string::npos) << senses.out;
  EXPECT_EQ(run({folder.path(), "--senses", folder.file("unknown.txt")}).code, 1);
  EXPECT_EQ(run({folder.path(), "--senses", folder.file("none.txt")}).code, 1);
}

TEST(KbCheckCommandTest, UnreadableArgumentsGiveTwo) {
  // The first element spells out its type because the loop deduces the list's type from it; the
  // bare braces after it only convert. No list may be empty, since the failure message reads
  // args.front().
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"a", "b"}, {"--lines"}, {"--senses"}, {"--seed", "3"}}) {
    const CommandRun bad = run(args);
    EXPECT_EQ(bad.code, 2) << args.front();
    EXPECT_NE(bad.errors.find("usage: qmxzorva-kb check"), std::string::npos);
  }
}

// Nothing but the line feeds of the report is a control byte.
bool onlyLineFeeds(const std::string& text) {
  // Without the cast, a byte above 127 would be negative where char is signed, and so count as a
  // control byte: 0xE9 must compare as 233, not -23.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) < 32 && c != '\n') || c == 127) return false;
  return true;
}

TEST(KbCheckCommandTest, ControlBytesOfTheDataFileAreShownEscaped) {
  TempFolder folder;
  // A record that would retitle and clear the author's terminal, an
  // invalid one that rings and deletes, and a key that answers no line.
  folder.write("ZORVA.DAT",
               "K MOTHER\r\nR TELL ME \x1b]0;PWNED\x07 MORE.\r\n\x1b[2J\x1b[H\x7f\r\n"
               "K \x1b[31mRED\r\nR RED.\r\nK Klast\r\nR GO ON.\r\n");
  // The input line carries an escape byte too, so text from both files has to be escaped in the
  // report.
  folder.write("lines.txt", "my mother\r\nred \x1b[5n\r\n");
  const CommandRun check = run({folder.path(), "--lines", folder.file("lines.txt")});
  EXPECT_TRUE(onlyLineFeeds(check.out)) << check.out;
  // The expected text starts at 2J, the third byte of the invalid record. Each doubled backslash
  // is one printed backslash, so an escape byte shows as four plain characters.
  EXPECT_NE(check.out.find(" 2J\\x1b[H\\x7f "), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("\\x1b[31mRED"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("no key: red \\x1b[5n"), std::string::npos) << check.out;
}

TEST(KbCheckCommandTest, AFileTooLargeOrEndlessGivesAClearError) {
  TempFolder folder;
  folder.write("ZORVA.DAT", kCleanBase);
  FixedSystemInfo small;
  // 10 bytes cannot hold the 46 of the data file, so the command must stop before it prints any
  // report.
  small.largestFreeBlockBytes = 10;
  const CommandRun large = run({folder.path()}, small);
  EXPECT_EQ(large.code, 1);
  EXPECT_NE(large.errors.find("is too large: 46 bytes, and the largest free block of memory is 10 bytes"),
            std::string::npos)
      << large.errors;
  EXPECT_EQ(large.out, "");

  // A data file that never ends (a link to /dev/zero) is refused before it
  // is read; the check runs in a child that is stopped if it does not end.
  TempFolder endless;
  std::filesystem::create_symlink("/dev/zero", endless.file("ZORVA.DAT"));
  // An expectation that failed in the child would not be recorded in this process, so the verdict
  // comes back as a number: 0 when both the code and the message match, 1 otherwise.
  const int outcome = runInChild([&] {
    const CommandRun refused = run({endless.path()});
    const std::string line = "Runtime error 005 at ZORVA.DAT in " + endless.path() + ".";
    return refused.code == 1 && refused.errors.find(line) != std::string::npos ? 0 : 1;
  });
  EXPECT_EQ(outcome, 0) << "-14 is a check that did not end";
}

}  // namespace
}  // namespace zorva
