/*
 * Plays whole scripted conversations against a small knowledge base and checks them through the
 * log files, the source traced for each line spoken, and the screen. The fixture's constructor
 * writes the knowledge base and hooks in the trace, so both are in place before a test calls
 * program.run(). A test first loads the patient's script of lines, names and keys, then runs the
 * program once and looks at what is left behind. Tests that must watch or press something in
 * mid-run replace the console's idle handler, which then has to pass control on to
 * program.patient.act().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "author/speech_trace.h"
#include "support/program_harness.h"

namespace zorva {
namespace {

// The tests expect sources that name I AM, and reach the quit menu through GOODBYE and BYE, so
// these keys must stay as they are.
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
    // The trace hands over a view, so the text is copied into a string that lasts until the checks
    // after the run.
    traceSpeech(program.state, nullptr, [this](std::string_view line, const std::string& source) {
      spoken.push_back({std::string(line), source});
    });
  }

  // Compares from the start of the source only: "key" does not match "memory key ...", and a
  // source shorter than the prefix simply fails to match.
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
  // The 26 characters end at the comma after the date, so the time of day is left out of the
  // comparison.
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
  // The index names the next log to be used: this run wrote number 1, so it holds LOG00002.
  EXPECT_EQ(program.indexFile(), "LOG00002\r\n# Do not delete this file, QMX-Zorva will not function properly.\r\n");
}

}  // namespace
}  // namespace zorva

namespace zorva {
namespace {

// Appends the whole pattern each time, in order: 7 lines repeated 6 times make a script of 42.
std::deque<std::string> repeated(std::vector<std::string> pattern, int times) {
  std::deque<std::string> lines;
  for (int i = 0; i < times; ++i) lines.insert(lines.end(), pattern.begin(), pattern.end());
  return lines;
}

bool contains(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The script has an empty line, a doubled line, a bare "no", an overlong line and a badly spelt
// one. Each screen's source must turn up at least once in the six rounds; which turn it answered
// is not checked.
TEST_F(ConversationTest, ScreenedLinesGetTheirRemarks) {
  const std::string longLine =
      "I am writing a very long line that goes on and on about nothing much at all, just so that it is far "
      "longer than any sensible patient would type in one go, really";
  program.patient.lines = repeated({"", "I am sad about things", "I am sad about things", "no", longLine,
                                    "shhhhh be very quiet", "I am tired of all this"},
                                   6);
  EXPECT_EQ(program.run(), 0);
  for (const char* source :
       {"screen blank", "screen repeat", "screen too-short", "screen too-long", "screen bad-english"})
    EXPECT_TRUE(saidFrom(source)) << source;
}

TEST_F(ConversationTest, BadMannersBringWarningsThenAnEnding) {
  program.patient.lines = repeated({"you stupid bitch fuck off", "shit shit damn you", "go to hell you whore"}, 8);
  program.patient.mannersKeys = {'Q'};
  EXPECT_EQ(program.run(), 0);
  const auto log = program.logLines(1);
  EXPECT_TRUE(contains(log, "Zorva ended the conversation."));
  EXPECT_TRUE(saidFrom("farewell"));
  EXPECT_EQ(log.back().substr(0, 23), "Conversation ended at: ");
  EXPECT_EQ(program.log(2), "");  // Q: no new patient
}

// The same insults with no Q scripted at the ending: the run goes on to a second patient, who
// needs the second name and gets a log of their own.
TEST_F(ConversationTest, AMannersEndingOffersANewPatient) {
  program.patient.lines = repeated({"you stupid bitch fuck off", "shit shit damn you", "go to hell you whore"}, 8);
  program.patient.names = {"Dan", "Eve"};
  EXPECT_EQ(program.run(), 0);
  EXPECT_TRUE(contains(program.logLines(1), "Zorva ended the conversation."));
  const auto second = program.logLines(2);
  ASSERT_GE(second.size(), 4u);
  EXPECT_EQ(second[0], "QMX-Zorva V3.86 log file #2.");
  EXPECT_EQ(second[3], "Patient: EVE.");
}

// The second, fourth and sixth lines each open the quit menu. The first time c continues, so Dan
// also says lines three and four; then N, after the ignored keys, hands lines five and six to
// Anna; her menu takes the Q.
TEST_F(ConversationTest, MenuContinueThenNewPatientThenQuit) {
  program.patient.lines = {"I am fine today", "I must say goodbye for now", "I am back again",
                           "well then bye for now", "I am someone else", "time to say goodbye"};
  // Other keys (Enter, Escape, a cursor key's two characters) only restart the highlight.
  program.patient.menuKeys = {'c', '\r', 27, 0, 72, 'N', 'Q'};
  program.patient.names = {"Dan", "Anna"};
  EXPECT_EQ(program.run(), 0);

  const auto first = program.logLines(1);
  EXPECT_TRUE(contains(first, "Dan decided to continue with the conversation."));
  EXPECT_TRUE(contains(first, "Dan decided to restart QMX-Zorva with a new patient."));
  EXPECT_TRUE(contains(first, "Dan  : I am back again"));
  EXPECT_EQ(first.back().substr(0, 23), "Conversation ended at: ");
  const auto second = program.logLines(2);
  EXPECT_TRUE(contains(second, "Patient: ANNA."));
  EXPECT_TRUE(contains(second, "Anna decided to quit.")) << ::testing::PrintToString(second);
  EXPECT_EQ(second.back().substr(0, 23), "Conversation ended at: ");
  EXPECT_EQ(program.indexFile().substr(0, 8), "LOG00003");
}

// The cursor key arrives as two characters, 0 and 72, and 72 is also the letter H. If only the 0
// were taken at the prompt, the H would be left over for the name, which would no longer be plain
// ANNA.
TEST_F(ConversationTest, TheKeyThatAnswersTheRestartPromptIsTakenWhole) {
  program.patient.lines = {"I must say goodbye now", "I am new here"};
  program.patient.menuKeys = {'N'};
  program.patient.names = {"Dan", "Anna"};
  // This handler replaces the one that plays the patient, so every pass that does not press the
  // cursor key must still call act().
  program.console.setIdle([this](ScriptedConsole& console) {
    if (console.rowText(kScreenRows).find("Press any key to restart") != std::string::npos)
      return console.pressScanKey(72);  // Up: 0, then the scan code of H
    program.patient.act(console);
  });
  EXPECT_EQ(program.run(), 0);
  const auto second = program.logLines(2);
  ASSERT_GE(second.size(), 4u);
  EXPECT_EQ(second[3], "Patient: ANNA.");
}

TEST_F(ConversationTest, AQuitRefreshesTheQuoteTotalInTheHeadersColumn) {
  program.patient.lines = {"I am here", "I am still here", "goodbye then"};
  std::string header;
  program.console.setIdle([&](ScriptedConsole& console) {
    // Row 1 is read before act() answers the menu, while the refreshed header is still on the
    // screen.
    if (console.rowText(kScreenRows).find("Quit / Continue") != std::string::npos) header = console.rowText(1);
    program.patient.act(console);
  });
  EXPECT_EQ(program.run(), 0);
  // Three turns: the header of the third shows 4, the refresh 6, in column 74.
  ASSERT_GE(header.size(), 75u);
  // Column 74 is index 73. Comparing all the rest of the row also shows that nothing follows the
  // total.
  EXPECT_EQ(header.substr(73), "6.");
}

// The typed word itself is the last log line: no decision, goodbye or closing time comes after it.
TEST_F(ConversationTest, TheExitWordEndsAtOnceWithoutEndingLines) {
  program.patient.lines = {"I am here", "qxq"};
  EXPECT_EQ(program.run(), 0);
  const auto log = program.logLines(1);
  EXPECT_EQ(log.back(), "Dan  : qxq");
}

// The two lines are the title and the starting time, with no patient line. The log number is used
// up all the same, so the index moves on to 2.
TEST_F(ConversationTest, TheExitWordAtTheNamePromptLeavesOnlyTheHeader) {
  program.patient.names = {"qxq"};
  EXPECT_EQ(program.run(), 0);
  EXPECT_EQ(program.logLines(1).size(), 2u);
  EXPECT_EQ(program.indexFile().substr(0, 8), "LOG00002");
}

TEST_F(ConversationTest, AMemorisedLineComesBackAndATopicReturns) {
  program.patient.lines = repeated({"I am worried about my job", "my mother calls every day", "the weather is nice",
                                    "we went out for a walk", "nothing else matters"},
                                   30);
  EXPECT_EQ(program.run(), 0);
  EXPECT_TRUE(program.patient.lines.empty());
  EXPECT_GT(program.logLines(1).size(), 300u);
  EXPECT_TRUE(saidFrom("memory key \" I AM \" group 1"));
  EXPECT_TRUE(saidFrom("topic"));
}

TEST_F(ConversationTest, TheHeaderAppearsFromTheSecondTurnWithTheQuoteTotal) {
  program.patient.lines = {"I am here today", "I am still here", "I am here for good"};
  program.patient.keepScreens = true;
  EXPECT_EQ(program.run(), 0);
  const auto& screens = program.patient.screensAtLinePrompt();
  ASSERT_GE(screens.size(), 3u);
  EXPECT_EQ(screens[0].find("Total Quotes"), std::string::npos);
  EXPECT_NE(screens[1].find("Total Quotes: 2."), std::string::npos);
  EXPECT_NE(screens[2].find("Total Quotes: 4."), std::string::npos);
}

class SplashConversationTest : public ConversationTest {
 protected:
  // The base constructor has already set up the data and the trace. The screen is copied before
  // act() can press a key and clear the prompt; readyScreen stays empty if the prompt never shows.
  SplashConversationTest() {
    program.console.setIdle([this](ScriptedConsole& console) {
      if (console.rowText(24).find("Ready to begin session") != std::string::npos) readyScreen = console.screenText();
      program.patient.act(console);
    });
  }
  std::string readyScreen;
};

// An empty index file shows that no log number was taken.
TEST_F(SplashConversationTest, QAtTheReadyPromptEndsBeforeAnyLog) {
  program.patient.otherKeys = {'Q'};
  EXPECT_EQ(program.run(), 0);
  EXPECT_NE(readyScreen.find(" 100%"), std::string::npos);
  EXPECT_NE(readyScreen.find("Running QMX-ZORVA version 3.86"), std::string::npos);
  EXPECT_EQ(program.indexFile(), "");
}

TEST_F(SplashConversationTest, AnyOtherKeyBegins) {
  program.patient.otherKeys = {'\r'};
  program.patient.lines = {"I am here"};
  EXPECT_EQ(program.run(), 0);
  EXPECT_FALSE(readyScreen.empty());
  EXPECT_EQ(program.logLines(1)[3], "Patient: DAN.");
}

}  // namespace
}  // namespace zorva
