#include "author/kb_line_coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "author/kb_check.h"
#include "author/kb_senses.h"
#include "author/replay.h"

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

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const KbCheck& shippedBase() {
  static const KbCheck check = checkKnowledgeBase(slurp(ZORVA_SOURCE_DIR "/data/ZORVA.DAT"));
  return check;
}

// The shipped knowledge base against each shipped corpus of patient lines:
// no errors, at most one line in twenty left to the fallback, and at least
// half of the replies expected to echo the line.
TEST(KbLineCoverageTest, ShippedBaseCoversTheCorpus) {
  const KbCheck& check = shippedBase();
  std::ostringstream report;
  writeCheckReport(check, "ZORVA.DAT", report);
  EXPECT_FALSE(check.hasErrors()) << report.str();

  for (const char* name : {"patient_lines.txt", "patient_lines_2.txt"}) {
    std::istringstream corpus(slurp(std::string(ZORVA_SOURCE_DIR "/tests/data/") + name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(corpus, line);) lines.push_back(line);
    const KbLineCoverage coverage = coverLines(check, lines);
    ASSERT_GE(coverage.searched(), 200) << name;
    EXPECT_LE(coverage.unmatched.size() * 20, static_cast<std::size_t>(coverage.searched())) << name;
    // Most replies echo the patient's own words.
    EXPECT_GE(coverage.echoShares / coverage.searched(), 0.5) << name;
  }
}

// The shipped base against its labelled senses: at least 95% of the lines,
// everyday ones, crisis lines and harmless lines with risky words, reach the
// group meant for them, and every label names a group of the base.
TEST(KbLineCoverageTest, ShippedBaseReachesTheLabelledSenses) {
  const KbCheck& check = shippedBase();
  const KbSenses senses = checkSenses(check, slurp(ZORVA_SOURCE_DIR "/tests/data/senses.txt"));
  std::ostringstream report;
  writeSensesReport(check, senses, "senses.txt", report);
  EXPECT_TRUE(senses.errors.empty()) << report.str();
  ASSERT_GE(senses.cases, 400);
  EXPECT_GE(senses.reached * 100, senses.cases * 95) << report.str();
}

// Replayed through the whole program, the shipped base's replies take up the
// patient's own words: an echo of the line in well over a third of them, an
// echo or the key itself in nearly half.
TEST(KbLineCoverageTest, ShippedBaseRepliesTakeUpThePatientsWords) {
  for (const char* name : {"patient_lines.txt", "patient_lines_2.txt"}) {
    std::istringstream corpus(slurp(std::string(ZORVA_SOURCE_DIR "/tests/data/") + name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(corpus, line);) lines.push_back(line);
    EchoFigures sum;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      ReplayOptions options;
      options.dataDirectory = ZORVA_SOURCE_DIR "/data";
      options.seed = seed;
      PosixFiles files;
      const EchoFigures figures = replayEchoFigures(options, files, lines);
      sum.replies += figures.replies;
      sum.echoing += figures.echoing;
      sum.withKey += figures.withKey;
    }
    ASSERT_GT(sum.replies, 2 * static_cast<int>(lines.size())) << name;  // nearly every line answered
    EXPECT_GE(sum.echoing, sum.replies * 38 / 100) << name;
    EXPECT_GE(sum.withKey, sum.replies * 45 / 100) << name;
  }
}

// Words with more than one sense reach the group of the sense they have in
// the line: the key named answers (the first key of the file that the line
// contains), not one of the patient's own feelings, family or topics.
TEST(KbLineCoverageTest, ShippedBaseTakesKeysInTheirSense) {
  const struct Case {
    const char* typed;
    const char* key;
  } cases[] = {
      {"You are angry with me.", " YOU ARE ANGRY "},          // Zorva, not the patient, is angry
      {"are you afraid of me?", " ARE YOU AFRAID "},
      {"you seem tired today", " YOU SEEM "},
      {"my wife is afraid of dogs", " IS AFRAID OF "},         // someone else's fear
      {"my brother is angry with me", " IS ANGRY WITH "},
      {"his mom is really worried about him", " IS REALLY WORRIED ABOUT "},
      {"my mom is proud of me", " PROUD OF ME "},
      {"my father is ashamed of me", " ASHAMED OF ME "},
      {"I lent my brother some money", " I LENT MY "},         // my X as the object
      {"i owe my best friend an apology", " I OWE MY "},
      {"nobody in my family understands me", " NOBODY IN MY "},  // my X after a negative
      {"we miss my dad so much", " MISS MY "},
      {"Why does my dad always shout at me?", " WHY DOES MY "},  // a question, not a statement
      {"why is my son so angry all the time", " WHY IS MY "},
      {"she said she needed space", " SHE SAID "},
      {"we went to see them", " THEM "},                       // asked about by its pronoun
      {"i saw her with another guy", " I SAW HER "},
      {"he drives a truck", " TRUCK "},                        // a vehicle, not an accident
      {"there was a crash on the motorway", " CRASH "},
      {"i was in a car accident", " I WAS IN A CAR ACCIDENT "},
      {"my mother has cancer", " HAS CANCER "},                 // a relative's illness
      {"i have cancer", " CANCER "},
      {"he used to shout at my mother", " HE USED TO "},        // someone's past ways, not nostalgia
      {"i used to be happy", " I USED TO BE HAPPY "},
      {"things used to be easier", " THINGS USED TO "},
      {"i had a dream last night", " I HAD A DREAM "},          // a night dream
      {"my dream is to become a doctor", " MY DREAM IS "},       // an ambition
      {"i have always dreamed of opening a bakery", " DREAMED OF "},
      {"thanks doctor, bye for now", " BYE "},                  // a goodbye, not the doctor
      {"goodbye doctor", " GOODBYE "},
      {"i went to the doctor", " THE DOCTOR "},
  };
  const KbCheck& check = shippedBase();
  for (const Case& c : cases) {
    const auto key = std::find_if(check.kb.keyList.begin(), check.kb.keyList.end(),
                                  [&](const KeyNode& k) { return k.text == c.key; });
    ASSERT_NE(key, check.kb.keyList.end()) << c.key;
    const KbLineCoverage coverage = coverLines(check, {c.typed});
    ASSERT_EQ(coverage.unmatched.size(), 0u) << c.typed;
    EXPECT_EQ(coverage.answered[key->groupNumber], 1) << c.typed << " is not answered by the group of" << c.key;
  }
}

}  // namespace
}  // namespace zorva
