/*
 * Checks ScriptedConsole, a console that tests drive with queued keys on a virtual clock. Keys are
 * typed ahead and read by nextKey or readLine; when the queue is empty, an idle callback may look
 * at the screen and add more. If no key arrives, reading fails with a logic_error and polling does
 * so after a limit, so a wrong script ends the test instead of hanging it. Delays, tones and bells
 * are recorded for comparison.
 */
#include "console/scripted_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "common/stepping_clock.h"

namespace zorva {
namespace {

// The console is built from the clock, and members are built in the order of their declaration, so
// the clock has to come first.
class ScriptedConsoleTest : public testing::Test {
 protected:
  SteppingClock clock{DateTime{2000, 5, 21, 0, 14, 30}};
  ScriptedConsole console{clock};
};

struct ReadLineCase {
  const char* name;
  std::string keys;
  int max;
  std::string line;
  std::string shown;  // row 1 afterwards
  friend void PrintTo(const ReadLineCase& c, std::ostream* os) { *os << c.name; }
};

class ReadLineCases : public ScriptedConsoleTest, public testing::WithParamInterface<ReadLineCase> {};

// The cursor at (1, 2) shows that Enter ended the line on the screen too, and the empty queue
// shows that ignored keys were consumed rather than left for the next read.
TEST_P(ReadLineCases, GiveTheLineAndShowIt) {
  const ReadLineCase& c = GetParam();
  console.typeKeys(c.keys);
  EXPECT_EQ(console.readLine(c.max), c.line);
  EXPECT_EQ(console.rowText(1), c.shown);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.cursorRow(), 2);
  EXPECT_EQ(console.keysLeft(), 0u);
}

// With a maximum of 3, d, e and f are dropped; the backspace then removes c and makes room for X,
// giving abX. One literal is split before its last b because a hex escape would otherwise take the
// b as another digit.
INSTANTIATE_TEST_SUITE_P(
    ScriptedConsole, ReadLineCases,
    testing::Values(ReadLineCase{"Plain", "dan\r", 79, "dan", "dan"},
                    ReadLineCase{"EnterAtOnce", "\r", 79, "", ""},
                    ReadLineCase{"BackspaceErasesTheLast", "dam\bn\r", 79, "dan", "dan"},
                    ReadLineCase{"BackspaceOnEmptyDoesNothing", "\b\bok\r", 79, "ok", "ok"},
                    ReadLineCase{"EscapeErasesAll", "wrong\x1bright\r", 79, "right", "right"},
                    ReadLineCase{"EscapeLeavesBlanks", "wrong\x1b\r", 79, "", ""},
                    ReadLineCase{"ControlAndHighCodesIgnored", "a\x01\t\n\x7f\xe9\xff" "b\r", 79, "ab", "ab"},
                    ReadLineCase{"StopsTakingAtMax", "abcdef\bX\r", 3, "abX", "abX"},
                    ReadLineCase{"ZeroMaxTakesNothing", "abc\r", 0, "", ""}),
    [](const testing::TestParamInfo<ReadLineCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptedConsoleTest, ReadLineIgnoresKeysWithNoCharacter) {
  console.typeKeys("a");
  console.pressScanKey(75);  // Left
  // A scan key arrives as 0 followed by its code. readLine must drop both, or this 13 would end
  // the line after a.
  console.pressScanKey(13);  // a scan code that looks like Enter is still a scan code
  console.typeKeys("b\r");
  EXPECT_EQ(console.readLine(79), "ab");
}

TEST_F(ScriptedConsoleTest, ReadLineErasesBackAcrossAWrap) {
  console.setWindow(1, 1, 4, 5);
  // abcd fills the four columns and e wraps to row 2. The three backspaces remove e, d and c, so
  // the erasing has to climb back to row 1, which a backspace sent through writeText doesn't do.
  console.typeKeys("abcde\b\b\bZ\r");
  EXPECT_EQ(console.readLine(79), "abZ");
  EXPECT_EQ(console.rowText(1), "abZ");
  EXPECT_EQ(console.rowText(2), "");
}

TEST_F(ScriptedConsoleTest, ReadLineSurvivesAScrolledEcho) {
  console.setWindow(1, 1, 4, 1);
  // In a window of one row, abcd scrolls away as soon as it is full. The later backspaces concern
  // characters no longer on the screen, yet the line itself must still shrink to ab.
  console.typeKeys("abcde\b\b\b\r");
  EXPECT_EQ(console.readLine(79), "ab");
  EXPECT_EQ(console.rowText(1), "");
}

TEST_F(ScriptedConsoleTest, KeysComeInOrderAndScanKeysAsTwo) {
  console.typeKeys("Q");
  console.pressScanKey(59);
  console.pressKey(27);
  EXPECT_TRUE(console.keyWaiting());
  EXPECT_EQ(console.nextKey(), 'Q');
  EXPECT_EQ(console.nextKey(), 0);
  EXPECT_EQ(console.nextKey(), 59);
  EXPECT_EQ(console.nextKey(), 27);
  EXPECT_FALSE(console.keyWaiting());
  // With no idle callback, an empty queue can't be filled, so waiting for a key fails at once.
  EXPECT_THROW(console.nextKey(), std::logic_error);
}

TEST_F(ScriptedConsoleTest, IdleCallbackScriptsKeysWhenTheQueueRunsDry) {
  int calls = 0;
  // The first poll finds a blank screen and adds nothing; the second sees READY and queues y. The
  // nextKey after it takes that key without a call, so the count stays at 2. Once the screen is
  // cleared the callback adds no key and nextKey throws.
  console.setIdle([&](ScriptedConsole& c) {
    ++calls;
    if (c.rowText(1) == "READY") c.typeKeys("y");
  });
  EXPECT_FALSE(console.keyWaiting());
  console.writeText("READY");
  EXPECT_TRUE(console.keyWaiting());
  EXPECT_EQ(console.nextKey(), 'y');
  EXPECT_EQ(calls, 2) << "a queued key needs no idle call";
  console.clearWindow();
  EXPECT_THROW(console.nextKey(), std::logic_error);
}

TEST_F(ScriptedConsoleTest, EndlessPollingOnAnEmptyScriptFails) {
  console.setPollLimit(50);
  int polls = 0;
  EXPECT_THROW(
      {
        while (!console.keyWaiting()) {
          // The delay between polls doesn't reset the count: fifty polls return false and the next
          // one throws.
          console.delayMs(10);
          ++polls;
        }
      },
      std::logic_error);
  EXPECT_EQ(polls, 50);
}

TEST_F(ScriptedConsoleTest, DelaysMoveVirtualTimeAndTonesAreRecordedAtIt) {
  console.toneOn(440);
  console.delayMs(2);
  console.toneOff();
  console.delayMs(0);
  console.delayMs(-5);
  console.delayMs(1000);
  console.toneOn(880);
  // Times are in virtual milliseconds since the start, and switching off is recorded as tone 0.
  EXPECT_EQ(console.tones(), (std::vector<ToneEvent>{{0, 440}, {2, 0}, {1002, 880}}));
  // Delays of zero or less count as calls but add no time, so four calls give 2 + 1000 = 1002 ms.
  EXPECT_EQ(console.delayCount(), 4);
  EXPECT_EQ(console.delayedMs(), 1002);
  EXPECT_EQ(clock.now().second, 1);
  EXPECT_EQ(clock.now().hundredths, 0);
  console.forgetRecords();
  EXPECT_TRUE(console.tones().empty());
  EXPECT_EQ(console.delayCount(), 0);
}

TEST_F(ScriptedConsoleTest, BellsAreCounted) {
  console.writeText("A\a\aB");
  EXPECT_EQ(console.bells(), 2);
  EXPECT_EQ(console.rowText(1), "AB");
}

TEST_F(ScriptedConsoleTest, ScreenTextHasTwentyFiveRows) {
  console.writeText("one");
  console.moveCursor(3, 25);
  console.writeText("last");
  // Each row, blank ones included, ends with a line feed and loses its trailing blanks, so the
  // text ends with row 25: two blanks, then last.
  const std::string text = console.screenText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_EQ(text.substr(0, 4), "one\n");
  EXPECT_EQ(text.substr(text.size() - 7), "  last\n");
}

}  // namespace
}  // namespace zorva
