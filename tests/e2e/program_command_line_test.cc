// The program itself, run as a process: what it does before it needs a terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zorva {
namespace {

struct ProgramRun {
  std::string output;  // standard output and standard error
  int exitCode = -1;
};

// Runs the program with arguments (shell words) and standard input from
// /dev/null, so that it never has a terminal.
ProgramRun runProgram(const std::string& arguments) {
  const std::string command =
      std::string("'") + ZORVA_BINARY_DIR "/qmxzorva' " + arguments + " </dev/null 2>&1; echo \"exit=$?\"";
  ProgramRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  pclose(pipe);
  const std::size_t mark = run.output.rfind("exit=");
  if (mark == std::string::npos) return run;
  run.exitCode = std::stoi(run.output.substr(mark + 5));
  run.output.erase(mark);
  return run;
}

TEST(ProgramCommandLineTest, UsageScreenPrintsWithoutATerminal) {
  for (const char* arguments : {"-h", "-?", "'?'", "-H", "-h -n", "-h somewhere"}) {
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments;
    EXPECT_TRUE(run.output.starts_with("QMX-Zorva V3.86")) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("\nUsage: QMXZORVA.EXE [directory OR -h] [-n]\n"), std::string::npos) << arguments;
    EXPECT_TRUE(run.output.ends_with("\nReleased: 21st of May, 2000.\n")) << arguments;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << arguments;  // plain lines, no terminal codes
  }
}

TEST(ProgramCommandLineTest, EverythingElseNeedsATerminal) {
  for (const char* arguments : {"", "data -h", "-n -h", "-help"}) {
    const ProgramRun run = runProgram(arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_EQ(run.output.find("Usage:"), std::string::npos) << arguments;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << arguments << ": one line\n" << run.output;
  }
}

}  // namespace
}  // namespace zorva
