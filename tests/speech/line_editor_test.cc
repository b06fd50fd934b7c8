/*
 * Drives the editor for the patient's line with scripted keys and checks the buffer, the screen
 * and the log together. readPatientLine starts at the cursor, behind a prompt already written, and
 * returns on Enter with the rest of the buffer zeroed. Text begins in column 4 of each row, which
 * gives 77 characters a row and decides where typing wraps and where Backspace must stop.
 */
#include "speech/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/speech_fixture.h"

namespace zorva {
namespace {

class LineEditorTest : public SpeechFixture {
 protected:
  LineEditorTest() {
    openLog();
    screen.setWindow(1, 4, 80, 23);
    promptAt(2);
  }

  // Writes the three columns of the prompt, which the editor expects to find before it is called.
  void promptAt(int row) {
    screen.moveCursor(1, row);
    screen.setTextColor(7);
    screen.writeText(" > ");
  }

  // The buffer up to its first zero; and whether everything after it is zero.
  std::string typed() const {
    std::string text;
    for (unsigned char c : state.lines.rawLine) {
      if (c == 0) break;
      text.push_back(static_cast<char>(c));
    }
    return text;
  }
  // Checks the tail as well, so that nothing from a longer earlier line remains behind the text.
  bool zerosAfterText() const {
    for (std::size_t i = typed().size(); i < state.lines.rawLine.size(); ++i)
      if (state.lines.rawLine[i] != 0) return false;
    return true;
  }
  // A screen row of the conversation window (window row 1 is screen row 4).
  std::string windowRow(int row) const { return screen.rowText(3 + row); }

  // Runs the editor; where the cursor stood when the script ran out, before Enter.
  std::pair<int, int> readWithCursorAtEnd() {
    std::pair<int, int> at{0, 0};
    screen.setIdle([&](ScriptedConsole& c) {
      at = {c.cursorColumn(), c.cursorRow()};
      // The hook is removed before Enter is queued, so it runs once and the recorded place is the
      // one before the line ends.
      c.setIdle(nullptr);
      c.typeKeys("\r");
    });
    readPatientLine(state.lines.rawLine, state.log, outside);
    return at;
  }
};

TEST_F(LineEditorTest, EnterAtOnceGivesAnEmptyLine) {
  // Filled with letters first, since a buffer that was zero already would not show that the editor
  // clears it.
  state.lines.rawLine.fill('x');
  screen.typeKeys("\r");
  readPatientLine(state.lines.rawLine, state.log, outside);
  EXPECT_EQ(typed(), "");
  EXPECT_TRUE(zerosAfterText());
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.textColor(), 15);
  EXPECT_EQ(logText(), "Dan  : \r\n");
}

TEST_F(LineEditorTest, TakesOnlyItsCharacterSet) {
  std::string keys;
  // Backspace and Enter are left out because they edit or end the line; zero is left out as it
  // announces a scan code.
  for (int code = 1; code <= 255; ++code)
    if (code != 8 && code != 13) keys.push_back(static_cast<char>(code));
  screen.typeKeys(keys + "\r");
  readPatientLine(state.lines.rawLine, state.log, outside);
  const std::string expected =
      " !\"&'(),.0123456789;?ABCDEFGHIJKLMNOPQRSTUVWXYZ`abcdefghijklmnopqrstuvwxyz";
  EXPECT_EQ(typed(), expected);
  EXPECT_TRUE(zerosAfterText());
  EXPECT_EQ(windowRow(2), " > " + expected);
  EXPECT_EQ(screen.screen().cell(5, 5).color(), 7);
  EXPECT_EQ(logText(), "Dan  : " + expected + "\r\n");
}

TEST_F(LineEditorTest, ACursorKeyTypesItsScanCode) {
  screen.typeKeys("a");
  // The leading zero is dropped like other characters outside the set, and the 72 behind it is
  // taken as a typed H.
  screen.pressScanKey(72);  // Up: 0, then the code of H
  screen.typeKeys("\r");
  readPatientLine(state.lines.rawLine, state.log, outside);
  EXPECT_EQ(typed(), "aH");
  EXPECT_EQ(windowRow(2), " > aH");
}

TEST_F(LineEditorTest, The77thCharacterFillsColumn80AndThe78thGoesOnInColumn4) {
  screen.typeKeys(std::string(76, 'a') + "b");
  // Three columns of prompt and 77 characters fill the row exactly, and the cursor moves on at
  // once, before a 78th is typed.
  EXPECT_EQ(readWithCursorAtEnd(), std::make_pair(4, 3));
  EXPECT_EQ(windowRow(2), " > " + std::string(76, 'a') + "b");

  promptAt(10);
  screen.typeKeys(std::string(77, 'a') + "c\r");
  readPatientLine(state.lines.rawLine, state.log, outside);
  EXPECT_EQ(windowRow(11), "   c");
  EXPECT_EQ(typed(), std::string(77, 'a') + "c");
}

TEST_F(LineEditorTest, StopsAt230CharactersUntilBackspaceFreesRoom) {
  // The b is the 230th character, so c and d are dropped; Backspace then removes the b, not a
  // dropped key, and X takes its place.
  screen.typeKeys(std::string(229, 'a') + "bcd\bX\r");
  readPatientLine(state.lines.rawLine, state.log, outside);
  EXPECT_EQ(typed(), std::string(229, 'a') + "X");
  EXPECT_TRUE(zerosAfterText());
  // 77 characters on each row: the 230th stands in column 79 of the third.
  EXPECT_EQ(windowRow(4), "   " + std::string(75, 'a') + "X");
  EXPECT_EQ(logText(), "Dan  : " + std::string(229, 'a') + "X\r\n");
}

TEST_F(LineEditorTest, BackspaceInColumn4OfTheFirstRowIsIgnored) {
  // Two Backspaces find nothing to erase, and so does the third after "ab"; c therefore lands in
  // column 4 and the cursor in column 5.
  screen.typeKeys("\b\bab\b\b\bc");
  EXPECT_EQ(readWithCursorAtEnd(), std::make_pair(5, 2));
  EXPECT_EQ(typed(), "c");
  EXPECT_EQ(windowRow(2), " > c");
}

TEST_F(LineEditorTest, BackspaceInColumn4OfAContinuationRowErasesColumn80Above) {
  // The b stands in column 80 and the c in column 4 below. The first Backspace erases the c, the
  // second goes up a row and erases the b, leaving the cursor on its place.
  screen.typeKeys(std::string(76, 'a') + "bc\b\b");
  EXPECT_EQ(readWithCursorAtEnd(), std::make_pair(80, 2));
  EXPECT_EQ(typed(), std::string(76, 'a'));
  EXPECT_EQ(windowRow(2), " > " + std::string(76, 'a'));

  promptAt(10);
  // Typing on after stepping back must fill column 80 again and leave no gap in the buffer.
  screen.typeKeys(std::string(76, 'a') + "bc\b\bZ\r");
  readPatientLine(state.lines.rawLine, state.log, outside);
  EXPECT_EQ(typed(), std::string(76, 'a') + "Z");
  EXPECT_EQ(windowRow(10), " > " + std::string(76, 'a') + "Z");
}

TEST_F(LineEditorTest, BackspaceStopsAtTheWindowsTopRow) {
  screen.setWindow(1, 23, 80, 23);  // a one-row window: the input scrolls at once
  screen.writeText(" > ");
  // The full row has scrolled out of the window when b is typed. One Backspace erases b; the other
  // two are ignored, as there is no row above to return to, and the 77 letters stay in the buffer.
  screen.typeKeys(std::string(77, 'a') + "b\b\b\b");
  EXPECT_EQ(readWithCursorAtEnd(), std::make_pair(4, 1));
  EXPECT_EQ(typed(), std::string(77, 'a'));
}

}  // namespace
}  // namespace zorva
