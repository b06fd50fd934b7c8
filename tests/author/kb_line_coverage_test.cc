#include "author/kb_line_coverage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "author/kb_check.h"

#include "support/fake_outside.h"

namespace zorva {
namespace {

// Group 1 I'M, 2 MOTHER, 3 QUIT, 4 HITHERE, 5 TAIL (a key past 230 typed
// characters), 6 the fallback.
KbCheck smallBase() {
  return checkKnowledgeBase(crlf({
      "K I'M", "S YOU", "R 1", "K MOTHER", "R WHY *?", "R 2", "K QUIT", "R X949", "K HITHERE", "R 4", "K TAIL", "R 5",
      "K Klast", "R GO ON.",
  }));
}

// A line goes through what the program does to a typed line before the search.
TEST(KbLineCoverageTest, LinesAreTypedAndScreenedLikeThePatientsOwn) {
  struct Case {
    std::string typed;
    int group;  // 0: matched by no key
  };
  const std::vector<Case> cases = {
      {"i`m sad", 1},                       // the grave accent is an apostrophe
      {"I'M SAD\r", 1},                     // a CR LF corpus file
      {"hello,mother", 2},                  // a space after the comma
      {"my mother.", 2},                    // the full stop is a space
      {"q", 3},                             // a lone q asks to quit
      {"hi-there", 4},                      // the editor drops the hyphen
      {"hi/there", 4},                      // and the slash
      {std::string(226, 'x') + " TAIL", 0}, // the editor keeps 230 characters
      {std::string(220, 'x') + " TAIL", 5},
      {"nothing to see", 0},
      {"mothers", 0},                       // keys are whole words
  };
  const KbCheck base = smallBase();
  for (const Case& c : cases) {
    const KbLineCoverage coverage = coverLines(base, {c.typed});
    ASSERT_EQ(coverage.searched(), 1) << c.typed;
    if (c.group == 0) {
      EXPECT_EQ(coverage.unmatched, std::vector<std::string>{c.typed.substr(0, c.typed.find('\r'))}) << c.typed;
    } else {
      EXPECT_TRUE(coverage.unmatched.empty()) << c.typed;
      EXPECT_EQ(coverage.answered[c.group], 1) << c.typed;
    }
  }
}

TEST(KbLineCoverageTest, BlankLinesAndTheExitWordAreNeverSearched) {
  const KbLineCoverage coverage = coverLines(smallBase(), {"", "   ", "qxq", "QXQ", "?!"});
  EXPECT_EQ(coverage.lines, 5);
  EXPECT_EQ(coverage.blankLines, 2);
  EXPECT_EQ(coverage.exitWords, 1);
  EXPECT_EQ(coverage.searched(), 2);
  EXPECT_EQ(coverage.unmatched, (std::vector<std::string>{"QXQ", "?!"}));
}

TEST(KbLineCoverageTest, ReportGivesTheShareTheLinesAndEachGroup) {
  const std::vector<std::string> lines = {"im here", "i'm here", "i'm back", "my mother", "what"};
  const KbCheck base = smallBase();
  const KbLineCoverage coverage = coverLines(base, lines);
  std::ostringstream out;
  writeCoverageReport(base, coverage, out);
  EXPECT_EQ(out.str(),
            "lines 5, blank 0, exit word 0, searched 5, matched by no key 2 (40.0%)\n"
            "  no key: im here\n"
            "  no key: what\n"
            "replies expected to echo the line: 10.0% (the answering group's share of templates with * or _)\n"
            "  group 1 (line 1, \" I'M \"): 2 lines\n"
            "  group 2 (line 4, \" MOTHER \"): 1 line\n"
            "groups that answered no line: 4\n");
}

// The shipped knowledge base against the shipped corpus of patient lines:
// no errors, at most one line in twenty left to the fallback, and at least
// half of the replies expected to echo the line.
TEST(KbLineCoverageTest, ShippedBaseCoversTheCorpus) {
  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const KbCheck check = checkKnowledgeBase(slurp(ZORVA_SOURCE_DIR "/data/ZORVA.DAT"));
  std::ostringstream report;
  writeCheckReport(check, "ZORVA.DAT", report);
  EXPECT_FALSE(check.hasErrors()) << report.str();

  std::istringstream corpus(slurp(ZORVA_SOURCE_DIR "/tests/data/patient_lines.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(corpus, line);) lines.push_back(line);
  const KbLineCoverage coverage = coverLines(check, lines);
  ASSERT_GE(coverage.searched(), 200);
  EXPECT_LE(coverage.unmatched.size() * 20, static_cast<std::size_t>(coverage.searched()));
  // Most replies echo the patient's own words.
  EXPECT_GE(coverage.echoShares / coverage.searched(), 0.5);
}

}  // namespace
}  // namespace zorva
