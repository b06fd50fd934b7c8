/*
 * Covers what lies between the splash and the conversation: judging a first name, choosing the
 * prompt that asks for it, and startPatientSession, which takes the name, opens the log, speaks
 * the greeting and sets up the window. Keys are typed ahead and random draws are answered by the
 * test, so the path through the set-up is fixed. startPatientSession returns false when the user
 * leaves at the name prompt and throws a RuntimeError when the log cannot be opened.
 */
#include "session/patient_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "author/speech_trace.h"
#include "common/runtime_error.h"
#include "speech/say.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

TEST(PatientSessionTest, NamesMustBePlausible) {
  // The table brackets the length: Al with 2 letters and Bartholomewsk with 13 are refused, Dan
  // with 3 and Maximilianus with 12 pass. Lynn and Bryn fail, so y does not count as a vowel, and
  // so does Aoi, which is nothing but vowels. Strengths has a fitting length and a vowel and is
  // refused all the same.
  struct Case {
    const char* name;
    bool accepted;
  } cases[] = {
      {"Dan", true},         {"DAN", true},        {"dan", true},         {"Eve", true},
      {"Ian", true},         {"Christopher", true}, {"Maximilianus", true}, {"Al", false},
      {"Bartholomewsk", false}, {"Lynn", false},   {"Bryn", false},       {"Aoi", false},
      {"Strengths", false},  {"Ann Marie", false}, {"Jo-Ann", false},     {"D'Arcy", false},
      {"R2D2", false},       {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isPlausibleName(c.name), c.accepted) << c.name;
  EXPECT_FALSE(isPlausibleName(std::string(79, 'A') + "E"));
}

class NamePromptTest : public SpeechFixture {
 protected:
  // The log is opened so that an empty log text later means the prompt was kept out of it, not
  // that there was no log to write to.
  NamePromptTest() { openLog(); }
};

TEST_F(NamePromptTest, IsStoredAfterClearingAndShownUnlogged) {
  screen.writeText("OLD SCREEN");
  random.willDraw({7});
  chooseNamePrompt(state, outside);
  EXPECT_EQ(random.draws(), std::vector<std::string>{"random(34)"});
  // The ~ stays in the stored prompt but does not appear on the screen, where row 1 begins with
  // the space after it.
  EXPECT_EQ(state.namePrompt, "~ WHAT IS YOUR FIRST NAME:");
  EXPECT_EQ(console.trace(), (std::vector<std::string>{"clear", "color 15"}));
  // Choosing only stores the prompt; the screen stays blank until say writes it.
  EXPECT_EQ(screen.screenText(), std::string(25, '\n'));

  random.byDefault(5);
  say(state.namePrompt, state.voice(), outside);
  EXPECT_EQ(screen.rowText(1), " WHAT IS YOUR FIRST NAME:");
  EXPECT_EQ(logText(), "");
}

// The set-up on its own, every chance answered 1 unless pinned.
class PatientSetUpTest : public SpeechFixture {
 protected:
  PatientSetUpTest() {
    random.byDefault(1);
    traceSpeech(state, nullptr, [this](std::string_view line, const std::string& source) {
      // The line arrives as a view, so a copy is kept for the checks made after the call.
      spoken.emplace_back(line);
      sources.push_back(source);
    });
  }

  std::vector<std::string> spoken;
  // Grows together with spoken: sources[i] tells where spoken[i] came from.
  std::vector<std::string> sources;
};

TEST_F(PatientSetUpTest, AShortGreetingGivesTheRuleOnRowThreeAndTheWindowFromRowFour) {
  screen.typeKeys("Al\rdan\r");  // the first one is turned down
  ASSERT_TRUE(startPatientSession(state, outside));
  EXPECT_EQ(state.patientName, "DAN");
  EXPECT_EQ(state.patientNameShown, "Dan");
  EXPECT_EQ(state.conversation.quoteCount, -2);
  EXPECT_EQ(state.conversation.turnCount, 0);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(sources[0], "greeting");
  EXPECT_EQ(state.windowTop, 4);
  // The same rule of 80 characters stands on rows 3 and 24, which leaves rows 4 to 23 for the
  // conversation.
  const std::string rule(80, static_cast<char>(196));
  EXPECT_EQ(screen.rowText(3), rule);
  EXPECT_EQ(screen.rowText(24), rule);
  EXPECT_EQ(screen.window().top, 4);
  EXPECT_EQ(screen.window().bottom, 23);
  // The cursor is counted within the window, so row 1 here is row 4 of the screen.
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.cursorRow(), 1);
}

TEST_F(PatientSetUpTest, BothLinesOfTheOldProgramGreetingComeBeforeTheGreeting) {
  clock.set(DateTime{2010, 6, 7, 1, 9, 0, 0, 0});
  // Only the draw from 28 is answered 0; the others keep the default of 1. With the clock in 2010
  // this puts two extra lines before the ordinary greeting.
  random.whenDrawing(28, 0);
  screen.typeKeys("Dan\r");
  ASSERT_TRUE(startPatientSession(state, outside));
  ASSERT_EQ(spoken.size(), 3u);
  EXPECT_EQ(spoken[0], "Zorva: THIS IS AMAZING! THIS PROGRAM IS SO OLD AND YOU STILL USE IT? I MADE IT IN 2000!");
  EXPECT_EQ(spoken[1], "Zorva: HEY! WAS IT SO SUCCESSFUL OR WHAT? ANYWAYS, ENJOY OLDIES!");
  EXPECT_EQ(sources, (std::vector<std::string>{"greeting", "greeting", "greeting"}));
}

TEST_F(PatientSetUpTest, TheExitWordAtTheNamePromptLeavesTheLogWithItsHeader) {
  screen.typeKeys("QxQ\r");
  EXPECT_FALSE(startPatientSession(state, outside));
  EXPECT_FALSE(state.log.file.isOpen());
  EXPECT_TRUE(spoken.empty());
}

// The user's data folder taken by a plain file (root may write anywhere, so
// the fault is one of kind, not of rights): the run-time error names it and
// tells the two other places the logs may go.
TEST_F(PatientSetUpTest, AUsersDataFolderThatCannotHoldTheHistoryIsAnErrorThatTellsWhereElse) {
  folder.write("taken", "not a folder");
  state.historyHome = folder.file("taken");
  system.installedData = "/usr/share/games/qmxzorva";
  screen.typeKeys("Dan\r");
  try {
    (void)startPatientSession(state, outside);
    ADD_FAILURE() << "the log was opened";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 003 at writing HISTORY in " + folder.file("taken") + ".");
    EXPECT_EQ(error.reason(), "Not a directory");
    EXPECT_EQ(error.advice(), "The logs go below " + folder.file("taken") +
                                  ": set XDG_DATA_HOME to a folder you may write in, or start qmxzorva "
                                  "/usr/share/games/qmxzorva to keep them here.");
  }
  // The file standing in the way must be left as it was.
  EXPECT_EQ(folder.read("taken"), "not a folder");
}

}  // namespace
}  // namespace zorva
