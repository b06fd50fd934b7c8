// The shipped knowledge base cut short or damaged: the program refuses it at
// start-up, before a patient is ever answered from the wrong group.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_harness.h"

namespace zorva {
namespace {

// Feeds altered copies of the shipped ZORVA.DAT to the program and checks the error screen it
// answers with. shippedLines splits the file into records, and the two search helpers find the
// places to cut and the line a report must name. Each damaged copy goes into one table with its
// expected reason, line and record, and the loop at the end runs each in a fresh ProgramHarness.
// Line numbers are 1-based and vector indexes 0-based, hence the ones added and subtracted.
std::vector<std::string> shippedLines() {
  std::ifstream file(ZORVA_SOURCE_DIR "/data/ZORVA.DAT", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  std::vector<std::string> lines;
  std::string text = bytes.str();
  // Only text closed by CR LF becomes a record: "a\r\nb\r\nc" gives "a" and "b", and the unclosed
  // "c" is dropped.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
    lines.push_back(text.substr(0, at));
  return lines;
}

// The 1-based number of the last line before end that starts with letter.
int lastLineOf(const std::vector<std::string>& lines, std::size_t end, char letter) {
  // The decrement sits in the test, so the body sees end - 1 down to 0 and the unsigned index
  // never wraps there. With end 0 nothing is read.
  for (std::size_t i = end; i-- > 0;)
    if (lines[i].starts_with(letter)) return static_cast<int>(i) + 1;
  return 0;
}

int firstLineOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i) + 1;
  // 0 is no valid line number, so it stands for "not found"; the test asserts against it before
  // the results serve as cut points.
  return 0;
}

TEST(DamagedDataTest, ACutOrDamagedFileIsRefusedAtStartUp) {
  const std::vector<std::string> shipped = shippedLines();
  ASSERT_GT(shipped.size(), 1000u);
  const int firstCare = firstLineOf(shipped, "C");
  const int fallback = firstLineOf(shipped, "K Klast");
  ASSERT_GT(firstCare, 0);
  ASSERT_GT(fallback, 0);
  auto upTo = [&](std::size_t count) { return std::vector<std::string>(shipped.begin(), shipped.begin() + count); };
  // Drops the record letter and its space: "K Klast" becomes "KEY: Klast". The line must be at
  // least 1.
  auto keyAt = [&](int line) { return "KEY: " + shipped[line - 1].substr(2); };
  const std::string notFallback = "Data file error: the last group is not the fallback group (K Klast).";

  struct Case {
    const char* name;
    std::vector<std::string> records;
    std::string why;
    int line;
    std::string record;
  };
  std::vector<Case> cases;
  {
    // Two of the pills group's replies read: every line without a key
    // would get one of them.
    const std::size_t cut = static_cast<std::size_t>(firstCare) + 2;
    cases.push_back({"cut inside the care section", upTo(cut), notFallback, lastLineOf(shipped, cut, 'K'),
                     keyAt(lastLineOf(shipped, cut, 'K'))});
  }
  {
    const std::size_t cut = shipped.size() / 2;
    cases.push_back({"cut inside a group", upTo(cut), notFallback, lastLineOf(shipped, cut, 'K'),
                     keyAt(lastLineOf(shipped, cut, 'K'))});
  }
  {
    // One less than the line of "K Klast" keeps the records before it, so the key reported is that
    // of the group just ahead.
    const std::size_t cut = static_cast<std::size_t>(fallback) - 1;
    cases.push_back({"no fallback group", upTo(cut), notFallback, lastLineOf(shipped, cut, 'K'),
                     keyAt(lastLineOf(shipped, cut, 'K'))});
  }
  {
    std::vector<std::string> marked = shipped;
    marked.push_back("C");
    // The added record is the last one, so the new size is also its line number.
    cases.push_back({"the fallback group marked C", marked,
                     "Data file error: the fallback group is marked as a care group.",
                     static_cast<int>(marked.size()), "RECORD: C"});
  }
  {
    std::vector<std::string> stray = shipped;
    stray.insert(stray.begin(), "F");
    cases.push_back({"an F record before the first key", stray,
                     "Data file error: an F record before the first key marks no group.", 1, "RECORD: F"});
  }

  for (const Case& c : cases) {
    ProgramHarness program;
    program.writeDataFile(c.records);
    // run() gives 0 for a refused file too, so the refusal shows in the screen text and the absent
    // HISTORY folder.
    EXPECT_EQ(program.run(), 0) << c.name;
    const std::string screen = program.console.screenText();
    const std::string expected = c.why + "\nFILE: " + program.folder() + "/data/ZORVA.DAT\nLINE: " +
                                 std::to_string(c.line) + ". " + c.record +
                                 "\nThe file may be cut short or damaged: put a whole ZORVA.DAT in its place."
                                 "\n\nPress any key to terminate...";
    EXPECT_NE(screen.find(expected), std::string::npos) << c.name << "\n" << screen;
    EXPECT_FALSE(std::filesystem::exists(program.folder() + "/HISTORY")) << c.name << ": no conversation";
  }
}

}  // namespace
}  // namespace zorva
