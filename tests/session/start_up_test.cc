/*
 * Runs the start-up from the command line to the exit code, with the splash and the patient
 * session replaced by functions that record their calls. runStartUp answers a help switch, loads
 * the knowledge base, judges the date and then calls the two functions of StartUpNext in turn;
 * each of these steps before the session can end the run, with exit code 0. Once the session is
 * reached, its return value becomes the exit code. The recorded calls and random draws show how
 * far a run came.
 */
#include "session/start_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "knowledge/knowledge_base.h"
#include "session/session_state.h"
#include "support/fake_outside.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

class StartUpTest : public testing::Test, public FakeOutside {
 protected:
  StartUpTest() {
    // runStartUp takes the current directory from the system, so the file written next is the one
    // the default path finds.
    system.directory = folder.path();
    folder.write("ZORVA.DAT", "K MOTHER\r\nR TELL ME MORE.\r\nK Klast\r\nR GO ON.\r\n");
    next.showSplash = [this](SessionState&, Outside&) {
      // The number of keys left shows whether the earlier steps used up theirs. A key left over
      // would be read by the splash as its answer.
      calls.push_back("splash, keys left " + std::to_string(console.keysLeft()));
      return splashBegins;
    };
    next.startPatientSession = [this](const KnowledgeBase& loaded, SessionState&, Outside&) {
      // Counting the keys shows that the session is handed the base that was just loaded.
      calls.push_back("session with " + std::to_string(loaded.keyList.size()) + " keys");
      return 0;
    };
  }

  int start(std::vector<std::string> args = {}) { return runStartUp(args, kb, state, outside, next); }
  void setDate(int year, int month, int day) { clock.set(DateTime{year, month, day}); }

  TempFolder folder;
  SessionState state;
  KnowledgeBase kb;
  StartUpNext next;
  bool splashBegins = true;
  std::vector<std::string> calls;
};

TEST_F(StartUpTest, UsageScreenLines) {
  // Must come before usageScreen, which takes the version in its first line from these fields.
  setVersionFields(state);
  EXPECT_EQ(state.versionMajor, "3");
  EXPECT_EQ(state.versionMinor, "86");
  const std::vector<std::string> lines = usageScreen(state);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_TRUE(lines[0].starts_with("QMX-Zorva V3.86")) << lines[0];
  EXPECT_LE(lines[0].size(), 79u);
  EXPECT_EQ(lines[2], "Usage: QMXZORVA.EXE [directory OR -h] [-n]");
  EXPECT_EQ(lines[5], "            leave blank for default path.");
  EXPECT_EQ(lines[6], "-h        - to display this screen.");
  EXPECT_EQ(lines[7], "-n        - NO SOUND mode, printer sound will not be heard.");
  EXPECT_EQ(lines[9], "Released: 21st of May, 2000.");
  // Only the first argument is looked at: -h in second place gives no usage screen. An empty
  // optional means that the start-up goes on.
  EXPECT_EQ(usageScreenFor({"-h", "-n"}, state), lines);
  EXPECT_FALSE(usageScreenFor({"dir", "-h"}, state).has_value());
  EXPECT_FALSE(usageScreenFor({}, state).has_value());

  // An installed program tells where the default path leads.
  const std::vector<std::string> installed = usageScreen(state, "/usr/share/games/qmxzorva");
  // One line is put in after index 5, so the later ones move down by one: installed[7] is the old
  // lines[6].
  ASSERT_EQ(installed.size(), 11u);
  EXPECT_EQ(installed[5], lines[5]);
  EXPECT_EQ(installed[6], "            (the current directory, else /usr/share/games/qmxzorva)");
  EXPECT_EQ(installed[7], lines[6]);
  // And where the logs then go.
  const std::vector<std::string> withLogs =
      usageScreen(state, "/usr/share/games/qmxzorva", "/home/dan/.local/share/qmxzorva");
  // With a log folder the addition takes two lines and its bracket closes on the second, so the
  // old lines[6] is now at index 8.
  ASSERT_EQ(withLogs.size(), 12u);
  EXPECT_EQ(withLogs[6], "            (the current directory, else /usr/share/games/qmxzorva,");
  EXPECT_EQ(withLogs[7], "            the logs then in /home/dan/.local/share/qmxzorva/HISTORY)");
  EXPECT_EQ(withLogs[8], lines[6]);
}

TEST_F(StartUpTest, HelpSwitchWritesTheUsageScreenAndEnds) {
  // The usage screen is written from the cursor on, without clearing the window. From row 3,
  // lines[0] lands on row 3, lines[2] on row 5 and lines[9] on row 12.
  console.moveCursor(1, 3);
  EXPECT_EQ(start({"-?", "-n"}), 0);
  EXPECT_EQ(console.rowText(3).substr(0, 15), "QMX-Zorva V3.86");
  EXPECT_EQ(console.screen().cell(1, 3).color(), 15);
  EXPECT_EQ(console.rowText(5), "Usage: QMXZORVA.EXE [directory OR -h] [-n]");
  EXPECT_EQ(console.screen().cell(1, 5).color(), 7);
  EXPECT_EQ(console.rowText(12), "Released: 21st of May, 2000.");
  EXPECT_EQ(console.textColor(), 7);
  // The random numbers are reseeded even when only the help is shown.
  EXPECT_EQ(random.draws(), std::vector<std::string>{"reseed"});
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(kb.keyList.empty());
}

TEST_F(StartUpTest, HelpInPositionTwoIsADirectoryStart) {
  EXPECT_EQ(start({"-h"}), 0);  // nothing loaded: the file is not looked for
  EXPECT_EQ(start({".", "-h"}), 0);
  // Two runs but one pair of calls: the run with -h reached neither the splash nor the session.
  EXPECT_EQ(calls, (std::vector<std::string>{"splash, keys left 0", "session with 2 keys"}));
  EXPECT_EQ(state.currentDirectory, folder.path());
  EXPECT_EQ(state.dataFilePath, "./Zorva.dat");
  EXPECT_TRUE(state.soundEnabled);
}

TEST_F(StartUpTest, DateChecks) {
  // The dates sit on the limits. Up to 29 February 2000 the run stops, and from 1 March it goes
  // on. From 1 September random(3) is drawn as well, and only the answer 1 brings the notice; 0
  // and 2 pass without it.
  const struct {
    int year, month, day;
    std::vector<int> ageDraw;  // the answer to random(3), when it is drawn
    bool stops;
    bool notice;
  } cases[] = {
      {1999, 12, 31, {}, true, false},  {2000, 2, 29, {}, true, false},  {2000, 3, 1, {}, false, false},
      {2000, 8, 31, {}, false, false},  {2000, 9, 1, {1}, false, true},  {2000, 9, 1, {0}, false, false},
      {2026, 12, 22, {2}, false, false}, {2026, 12, 22, {1}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    calls.clear();
    // All cases share one fixture, so the records and the window are emptied first; otherwise the
    // draws of earlier cases would be counted again.
    random.forgetDraws();
    console.clearWindow();
    setDate(c.year, c.month, c.day);
    for (int answer : c.ageDraw) random.willDraw({answer});
    // PgDn: its scan code 81 reads as "Q", so a key not taken whole would quit at the splash.
    if (c.stops || c.notice) console.pressScanKey(81);

    std::string shownAtKey;
    console.setIdle([&](ScriptedConsole& scripted) { shownAtKey = scripted.screenText(); });
    EXPECT_EQ(start(), 0);

    std::vector<std::string> draws{"reseed"};
    // An empty ageDraw is a demand of its own: random(3) must not be drawn at all on that date.
    if (!c.ageDraw.empty()) draws.push_back("random(3)");
    EXPECT_EQ(random.draws(), draws);
    EXPECT_EQ(console.keysLeft(), 0u);  // the dismissing key is used up
    if (c.stops) {
      EXPECT_TRUE(calls.empty());
      // The text begins on row 2, below the integrity line, because the data file is loaded before
      // the date is judged.
      EXPECT_EQ(console.rowText(2), "Please set the internal date of your computer correctly before running Zorva.");
      EXPECT_EQ(console.rowText(3), "");
      EXPECT_EQ(console.rowText(4), "Press any key to terminate...");
      EXPECT_EQ(console.screen().cell(1, 2).color(), 7);
    } else {
      EXPECT_EQ(calls, (std::vector<std::string>{"splash, keys left 0", "session with 2 keys"}));
    }
    if (c.notice) {
      // The notice takes row 1, where the integrity line stood, so the window is cleared before it
      // is written.
      EXPECT_EQ(console.rowText(1), "This version of QMX-Zorva is getting old.");
      EXPECT_EQ(console.rowText(7), "Press any key to start current version...");
      EXPECT_EQ(console.screen().cell(1, 1).color(), 7);
    } else {
      EXPECT_EQ(console.rowText(1), "Performing quick integrity check...");
    }
  }
}

TEST_F(StartUpTest, QOnTheSplashEndsBeforeThePatient) {
  splashBegins = false;
  EXPECT_EQ(start(), 0);
  EXPECT_EQ(calls, std::vector<std::string>{"splash, keys left 0"});
}

TEST_F(StartUpTest, PatientSessionGivesTheExitCode) {
  // Replaces the recorder of the fixture. A value other than 0 is needed here, since the runs that
  // end early return 0 too.
  next.startPatientSession = [](const KnowledgeBase&, SessionState&, Outside&) { return 7; };
  EXPECT_EQ(start(), 7);
}

TEST_F(StartUpTest, WithoutSplashStartUpEndsAfterLoading) {
  // Both functions are left empty, which is allowed: the run then ends with 0 once the base is
  // loaded.
  next = StartUpNext{};
  EXPECT_EQ(start({"-N"}), 0);
  EXPECT_FALSE(state.soundEnabled);
  EXPECT_EQ(kb.keyList.size(), 2u);
}

TEST_F(StartUpTest, RefusedKnowledgeBaseEndsAfterAKey) {
  // A last key without replies is refused. The message waits for a key, which the q supplies, and
  // the run ends with 0 before the splash.
  folder.write("ZORVA.DAT", "K Klast\r\n");
  console.typeKeys("q");
  EXPECT_EQ(start(), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(random.draws(), std::vector<std::string>{"reseed"});
}

}  // namespace
}  // namespace zorva
