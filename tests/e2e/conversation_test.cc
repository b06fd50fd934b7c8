#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session/speech_trace.h"
#include "support/program_harness.h"

namespace zorva {
namespace {

const std::vector<std::string> kFixture = {
    "# A small knowledge base for whole conversations.",
    "K I AM",
    "R WHY DO YOU SAY YOU ARE *?",
    "R HOW LONG HAVE YOU BEEN *?",
    "M YOURSELF",
    "K MOTHER",
    "S YOUR MOTHER",
    "R TELL ME MORE ABOUT YOUR FAMILY.",
    "R WHAT COMES TO MIND WHEN YOU THINK OF YOUR MOTHER?",
    "K GOODBYE",
    "K BYE",
    "R X949",
    "P",
    "K Klast",
    "R PLEASE GO ON.",
    "R I SEE.",
    "R WHAT DOES THAT SUGGEST TO YOU?",
};

struct Spoken {
  std::string line;
  std::string source;
};

class ConversationTest : public ::testing::Test {
 protected:
  ConversationTest() {
    program.writeDataFile(kFixture);
    traceSpeech(program.state, nullptr, [this](std::string_view line, const std::string& source) {
      spoken.push_back({std::string(line), source});
    });
  }

  bool saidFrom(std::string_view prefix) const {
    return std::any_of(spoken.begin(), spoken.end(),
                       [&](const Spoken& s) { return s.source.substr(0, prefix.size()) == prefix; });
  }

  ProgramHarness program;
  std::vector<Spoken> spoken;
};

TEST_F(ConversationTest, PlainExchangeEndsWithQuitAndAWholeLog) {
  program.patient.lines = {"I am feeling rather sad today", "I think I must say goodbye now"};
  program.patient.menuKeys = {'Q'};
  EXPECT_EQ(program.run(), 0);

  const auto log = program.logLines(1);
  ASSERT_GE(log.size(), 10u);
  EXPECT_EQ(log[0], "QMX-Zorva V3.86 log file #1.");
  EXPECT_EQ(log[1].substr(0, 26), "Starting time: 5-Jun-2000,");
  EXPECT_EQ(log[2], "");
  EXPECT_EQ(log[3], "Patient: DAN.");
  EXPECT_EQ(log[4], "");
  EXPECT_EQ(log[5].substr(0, 7), "Zorva: ");
  EXPECT_NE(std::find(log.begin(), log.end(), "Dan  : I am feeling rather sad today"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Dan decided to quit."), log.end());
  EXPECT_EQ(log[log.size() - 2], "");
  EXPECT_EQ(log.back().substr(0, 23), "Conversation ended at: ");
  EXPECT_TRUE(saidFrom("greeting"));
  EXPECT_TRUE(saidFrom("key \" I AM \" group 1"));
  EXPECT_TRUE(saidFrom("quit-question"));
  EXPECT_TRUE(saidFrom("goodbye"));
  EXPECT_EQ(program.indexFile(), "LOG00002\r\n# Do not delete this file, QMX-Zorva will not function properly.\r\n");
}

}  // namespace
}  // namespace zorva
