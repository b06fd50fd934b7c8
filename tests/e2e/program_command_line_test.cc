// The programs themselves, run as processes: what they do before they need a terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace zorva {
namespace {

// Starts the game and the knowledge-base tool through a shell and compares their standard output,
// standard error and exit code with what the command line calls for. runProgram does the work for
// each test: it sends standard error to a temporary file, reads standard output through a pipe,
// and has the shell print the exit code after it. The tests then walk through tables of argument
// strings.
const std::string kGame = ZORVA_BINARY_DIR "/qmxzorva";
const std::string kTool = ZORVA_BINARY_DIR "/qmxzorva-kb";

struct ProgramRun {
  std::string output;  // standard output
  std::string errors;  // standard error
  // Stays -1 when the pipe can't be opened or no exit mark is found, which matches none of the
  // codes expected below.
  int exitCode = -1;
};

// Runs a program with arguments (shell words) and standard input from
// /dev/null, so that it never has a terminal.
ProgramRun runProgram(const std::string& program, const std::string& arguments) {
  const TempFolder folder;
  // The program's path is quoted, but the arguments are left for the shell to split, so "-h -n"
  // arrives as two words. The echo runs after the program and writes its exit code into the same
  // pipe.
  const std::string command = "'" + program + "' " + arguments + " </dev/null 2>'" + folder.file("errors") +
                              "'; echo \"exit=$?\"";
  ProgramRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  // The status returned here would be the shell's, whose last command is the echo, so it is not
  // used.
  pclose(pipe);
  run.errors = folder.read("errors");
  // Searching from the end finds the mark the echo wrote, even if the program itself printed
  // "exit=" earlier.
  const std::size_t mark = run.output.rfind("exit=");
  if (mark == std::string::npos) return run;
  // For "exit=2\n" the number starts 5 characters after the mark and stoi stops at the line feed,
  // giving 2. Erasing from the mark then leaves just the program's own output.
  run.exitCode = std::stoi(run.output.substr(mark + 5));
  run.output.erase(mark);
  return run;
}

TEST(ProgramCommandLineTest, UsageScreenPrintsWithoutATerminal) {
  // The quoted '?' keeps the shell from taking it as a file name pattern. --help counts even after
  // a folder and -n, unlike -h, which the last test shows needing a terminal when it comes second.
  for (const char* arguments : {"-h", "-?", "'?'", "-H", "-h -n", "-h somewhere", "--help", "data -n --help"}) {
    const ProgramRun run = runProgram(kGame, arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments;
    EXPECT_EQ(run.errors, "") << arguments;
    EXPECT_TRUE(run.output.starts_with("QMX-Zorva V3.86")) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("\nUsage: QMXZORVA.EXE [directory OR -h] [-n]\n"), std::string::npos) << arguments;
    EXPECT_TRUE(run.output.ends_with("\nReleased: 21st of May, 2000.\n")) << arguments;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << arguments;  // plain lines, no terminal codes
  }
}

TEST(ProgramCommandLineTest, VersionIsOneLineOnStandardOutput) {
  const struct {
    const std::string& program;
    const char* arguments;
    const char* line;
  } cases[] = {
      {kGame, "--version", "QMX-Zorva 3.86\n"},
      {kGame, "-n --version", "QMX-Zorva 3.86\n"},
      {kTool, "--version", "qmxzorva-kb (QMX-Zorva) 3.86\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(c.program, c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.program << " " << c.arguments;
    EXPECT_EQ(run.output, c.line) << c.program << " " << c.arguments;
    EXPECT_EQ(run.errors, "") << c.program << " " << c.arguments;
  }
}

TEST(ProgramCommandLineTest, ToolUsageGoesToOutputOnlyWhenAskedFor) {
  const ProgramRun help = runProgram(kTool, "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.output.starts_with("usage: qmxzorva-kb check")) << help.output;
  EXPECT_EQ(help.errors, "");
  // What was wrong comes first, then the usage.
  const struct {
    const char* arguments;
    const char* complaint;
  } cases[] = {
      {"", "qmxzorva-kb: no command given\n"},
      {"inspect", "qmxzorva-kb: unknown command inspect\n"},
      {"-h", "qmxzorva-kb: unknown option -h\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun wrong = runProgram(kTool, c.arguments);
    EXPECT_EQ(wrong.exitCode, 2) << c.arguments;
    EXPECT_EQ(wrong.output, "") << c.arguments;
    // The help text fetched above serves as the reference, so the usage after a complaint must
    // match it to the byte.
    EXPECT_EQ(wrong.errors, c.complaint + help.output) << c.arguments;
  }
}

TEST(ProgramCommandLineTest, EverythingElseNeedsATerminal) {
  // Near misses of the usage options: -h behind another argument, --help with one dash, and --HELP
  // in capitals, although -H is accepted.
  for (const char* arguments : {"", "data -h", "-n -h", "-help", "--HELP"}) {
    const ProgramRun run = runProgram(kGame, arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_EQ(run.output, "") << arguments;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << arguments << ": one line\n" << run.errors;
  }
}

}  // namespace
}  // namespace zorva
