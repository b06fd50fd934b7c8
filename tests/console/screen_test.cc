/*
 * Checks Screen, a grid of 80 by 25 coloured cells with a window that limits writing, scrolling,
 * clearing and line deletion. Most cases are rows of a table: each runs an action on a fresh
 * screen, then compares chosen rows and the cursor. Rows are read in screen coordinates, but the
 * cursor is relative to the window. The single tests at the end cover colours, counters and
 * writing without moving the cursor.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorva {
namespace {

// On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
// erased.
std::string trimmedRow(const Screen& screen, int row) {
  std::string text = screen.rowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Rows 1 to 24 full of dots, the cursor at (1, 25): shows what an
// operation on a window leaves alone.
void fillWithDots(Screen& screen) { screen.writeText(std::string(80 * 24, '.')); }

const std::string kDots(80, '.');

// Rows not listed are not checked, so a case has to name the neighbours it expects to stay
// unchanged. PrintTo makes the test framework show the name in place of the raw bytes of the
// struct.
struct ScreenCase {
  const char* name;
  std::function<void(Screen&)> act;
  std::vector<std::pair<int, std::string>> rows;  // screen row, text with trailing blanks cut
  int column;                                     // the cursor afterwards, window-relative
  int row;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenCases : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCases, LeaveTheRowsAndTheCursor) {
  const ScreenCase& c = GetParam();
  Screen screen;
  c.act(screen);
  for (const auto& [row, text] : c.rows) EXPECT_EQ(trimmedRow(screen, row), text) << "row " << row;
  EXPECT_EQ(screen.cursorColumn(), c.column);
  EXPECT_EQ(screen.cursorRow(), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, ScreenCases,
    testing::Values(
        ScreenCase{"PlainText", [](Screen& s) { s.writeText("HELLO"); }, {{1, "HELLO"}}, 6, 1},
        ScreenCase{"ReturnAndLineFeed", [](Screen& s) { s.writeText("AB\r\nCD"); },
                   {{1, "AB"}, {2, "CD"}}, 3, 2},
        ScreenCase{"LineFeedKeepsTheColumn", [](Screen& s) { s.writeText("AB\nC"); },
                   {{1, "AB"}, {2, "  C"}}, 4, 2},
        ScreenCase{"ReturnAloneOverwrites", [](Screen& s) { s.writeText("ABC\rX"); }, {{1, "XBC"}}, 2, 1},
        ScreenCase{"BackspaceErasesNothing", [](Screen& s) { s.writeText("ABC\b\bX"); },
                   {{1, "AXC"}}, 3, 1},
        ScreenCase{"BackspaceStopsAtColumnOne", [](Screen& s) { s.writeText("A\b\b\bB"); }, {{1, "B"}}, 2, 1},
        ScreenCase{"BackspaceDoesNotClimbAfterAWrap",
                   [](Screen& s) {
                     // D fills the last of four columns and the cursor goes to column 1 of row 2
                     // at once. The backspace finds no column to its left and stays, so X lands in
                     // row 2 instead of replacing D.
                     s.setWindow(1, 1, 4, 25);
                     s.writeText("ABCD\bX");
                   },
                   {{1, "ABCD"}, {2, "X"}}, 2, 2},
        ScreenCase{"ControlCodesShowAsGlyphs", [](Screen& s) { s.writeText(std::string_view("\x01\x1b\x00", 3)); },
                   {{1, std::string("\x01\x1b\x00", 3)}}, 4, 1},
        ScreenCase{"BellShowsNothing", [](Screen& s) { s.writeText("A\aB"); }, {{1, "AB"}}, 3, 1},
        ScreenCase{"WrapInTheLastColumn", [](Screen& s) { s.writeText(std::string(80, 'x') + "Y"); },
                   {{1, std::string(80, 'x')}, {2, "Y"}}, 2, 2},
        ScreenCase{"WrapInsideAWindow",
                   [](Screen& s) {
                     // The window is ten columns wide, so the eleventh letter wraps to its second
                     // row. The cursor reads (2, 2) in the window, which is column 12 and row 6 on
                     // the screen.
                     s.setWindow(11, 5, 20, 8);
                     s.writeText("ABCDEFGHIJK");
                   },
                   {{5, "          ABCDEFGHIJ"}, {6, "          K"}}, 2, 2},
        ScreenCase{"LastCellOfTheScreenScrollsAtOnce",
                   [](Screen& s) {
                     // Writing the last cell wraps past row 25 and scrolls without waiting for
                     // another character. Z thus ends up in row 24, TOP is lost and NEXT moves to
                     // row 1.
                     s.writeText("TOP\r\nNEXT");
                     s.moveCursor(80, 25);
                     s.writeText("Z");
                   },
                   {{1, "NEXT"}, {24, std::string(79, ' ') + "Z"}, {25, ""}}, 1, 25},
        ScreenCase{"LineFeedOnTheLastRowScrolls",
                   [](Screen& s) {
                     // END covers columns 5 to 7. The line feed scrolls but doesn't return, so the
                     // cursor stays in column 8.
                     s.writeText("TOP");
                     s.moveCursor(5, 25);
                     s.writeText("END\n");
                   },
                   {{1, ""}, {24, "    END"}, {25, ""}}, 8, 25},
        ScreenCase{"ScrollStaysInsideTheWindow",
                   [](Screen& s) {
                     // The window covers columns 11 to 20 of rows 5 and 6. The third line pushes A
                     // out, B moves up and the new row is blank before C is written. The dots
                     // left, right, above and below must not move.
                     fillWithDots(s);
                     s.setWindow(11, 5, 20, 6);
                     s.writeText("A\r\nB\r\nC");
                   },
                   {{4, kDots},
                    {5, ".........." "B........." + kDots.substr(20)},
                    {6, ".........." "C         " + kDots.substr(20)},
                    {7, kDots}},
                   2, 2},
        ScreenCase{"NewLineScrollsInsideTheWindow",
                   [](Screen& s) {
                     // newLine goes to column 1 as well as down, unlike a bare line feed. The
                     // second call comes on the last row of the window, so ONE scrolls out and TWO
                     // moves up to row 10.
                     s.setWindow(1, 10, 80, 11);
                     s.writeText("ONE");
                     s.newLine();
                     s.writeText("TWO");
                     s.newLine();
                   },
                   {{9, ""}, {10, "TWO"}, {11, ""}}, 1, 2},
        ScreenCase{"EmptyWindowIgnored",
                   [](Screen& s) {
                     // The first call has its right edge left of its left edge, the second its
                     // bottom above its top. An ignored call must not home the cursor either,
                     // which is why C follows AB.
                     s.writeText("AB");
                     s.setWindow(10, 5, 9, 6);
                     s.setWindow(10, 6, 12, 5);
                     s.writeText("C");
                   },
                   {{1, "ABC"}}, 4, 1},
        ScreenCase{"OffScreenWindowIgnored",
                   [](Screen& s) {
                     // Each call breaks one limit: left, top, right and bottom in turn.
                     s.writeText("AB");
                     s.setWindow(0, 1, 10, 10);
                     s.setWindow(1, 0, 10, 10);
                     s.setWindow(1, 1, 81, 10);
                     s.setWindow(1, 1, 10, 26);
                     s.writeText("C");
                   },
                   {{1, "ABC"}}, 4, 1},
        ScreenCase{"SetWindowHomesTheCursor",
                   [](Screen& s) {
                     // Setting the same window again homes the cursor but keeps the contents, so X
                     // replaces A and B remains.
                     s.setWindow(30, 10, 40, 12);
                     s.writeText("AB");
                     s.setWindow(30, 10, 40, 12);
                     s.writeText("X");
                   },
                   {{10, std::string(29, ' ') + "XB"}}, 2, 1},
        ScreenCase{"MoveCursorIsWindowRelative",
                   [](Screen& s) {
                     // Column 10 and row 3 of the window are column 20 and row 7 of the screen. Z
                     // fills that last column and wraps, so Y starts the window's fourth row.
                     s.setWindow(11, 5, 20, 8);
                     s.moveCursor(10, 3);
                     s.writeText("ZY");
                   },
                   {{7, std::string(19, ' ') + "Z"}, {8, "          Y"}, {9, ""}}, 2, 4},
        ScreenCase{"MoveCursorOutsideIgnored",
                   [](Screen& s) {
                     // Only the first move is valid in this window of ten columns and four rows.
                     // The others miss by one on each side, and the cursor must stay at (3, 2)
                     // rather than go to the nearest edge.
                     s.setWindow(11, 5, 20, 8);
                     s.moveCursor(3, 2);
                     s.moveCursor(11, 1);
                     s.moveCursor(1, 5);
                     s.moveCursor(0, 1);
                     s.moveCursor(1, 0);
                   },
                   {}, 3, 2},
        ScreenCase{"ClearWindowBlanksOnlyTheWindow",
                   [](Screen& s) {
                     // The cursor is moved away first, so the case shows that clearing also homes
                     // it.
                     fillWithDots(s);
                     s.setWindow(3, 2, 5, 3);
                     s.moveCursor(2, 2);
                     s.clearWindow();
                   },
                   {{1, kDots}, {2, "..   " + kDots.substr(5)}, {3, "..   " + kDots.substr(5)}, {4, kDots}},
                   1, 1},
        ScreenCase{"DeleteLineMovesTheRowsBelowUp",
                   [](Screen& s) {
                     // The window ends at row 4, so C and D move up, row 4 becomes blank and E
                     // below it stays. The cursor keeps its place, column included.
                     s.writeText("A\r\nB\r\nC\r\nD\r\nE");
                     s.setWindow(1, 1, 80, 4);
                     s.moveCursor(7, 2);
                     s.deleteLine();
                   },
                   {{1, "A"}, {2, "C"}, {3, "D"}, {4, ""}, {5, "E"}}, 7, 2},
        ScreenCase{"DeleteLineOnTheLastRowBlanksIt",
                   [](Screen& s) {
                     // No row lies below to move up, so only the blanking remains.
                     s.writeText("A\r\nB");
                     s.setWindow(1, 1, 80, 2);
                     s.moveCursor(1, 2);
                     s.deleteLine();
                   },
                   {{1, "A"}, {2, ""}}, 1, 2},
        ScreenCase{"DeleteLineStaysInTheWindowColumns",
                   [](Screen& s) {
                     // In a window two columns wide, ab fills row 1 and cd row 2. Deleting row 1
                     // brings cd up, row 2 takes the dots of row 3, and row 3 is blanked in
                     // columns 2 and 3 only.
                     fillWithDots(s);
                     s.setWindow(2, 1, 3, 3);
                     s.writeText("abcd");
                     s.moveCursor(1, 1);
                     s.deleteLine();
                   },
                   {{1, ".cd" + kDots.substr(3)}, {2, ".." + kDots.substr(2)},
                    {3, ".  " + kDots.substr(3)}, {4, kDots}},
                   1, 1}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(ScreenTest, StartsBlankLightGreyOnBlackWithTheWholeScreenAsWindow) {
  Screen screen;
  EXPECT_EQ(screen.window().left, 1);
  EXPECT_EQ(screen.window().bottom, 25);
  EXPECT_EQ(screen.textColor(), 7);
  EXPECT_EQ(screen.background(), 0);
  // The attribute 0x07 holds the background 0 in its upper half and the text colour 7 in its lower
  // half.
  EXPECT_EQ(screen.cell(80, 25), (Cell{' ', 0x07}));
  EXPECT_THROW(screen.cell(81, 1), std::out_of_range);
  EXPECT_THROW(screen.cell(1, 0), std::out_of_range);
}

TEST(ScreenTest, CellsTakeTheColoursOfTheirWriting) {
  Screen screen;
  screen.setTextColor(20);  // red, blinking
  screen.setBackground(3);
  screen.writeText("A");
  // 14 has no blink part, so it also ends the blinking that 20 had switched on.
  screen.setTextColor(14);
  screen.writeText("B");
  screen.setBackground(9);  // only the low three bits: blue
  screen.clearWindow();
  screen.writeText("C");

  EXPECT_EQ(screen.textColor(), 14);
  EXPECT_EQ(screen.background(), 1);
  const Cell c = screen.cell(1, 1);
  EXPECT_EQ(c.code, 'C');
  EXPECT_EQ(c.color(), 14);
  EXPECT_EQ(c.background(), 1);
  EXPECT_FALSE(c.blinks());
  // 0x1E is background 1 and text colour 14.
  EXPECT_EQ(screen.cell(2, 1), (Cell{' ', 0x1E})) << "cleared in the current colours";

  Screen other;
  other.setTextColor(20);
  other.setBackground(3);
  other.writeText("A");
  // The screen returns the colour as it was set, while the cell splits 20 = 16 + 4 into colour 4
  // and the blink flag.
  EXPECT_EQ(other.textColor(), 20);
  EXPECT_EQ(other.cell(1, 1).color(), 4);
  EXPECT_EQ(other.cell(1, 1).background(), 3);
  EXPECT_TRUE(other.cell(1, 1).blinks());
}

TEST(ScreenTest, ScrolledInRowsTakeTheCurrentColours) {
  Screen screen;
  screen.setWindow(1, 1, 80, 2);
  screen.setBackground(4);
  // The first line feed moves to row 2, the second scrolls the window once. Only the row that
  // scrolls in takes background 4; the rest keep the colours they were written with.
  screen.writeText("\n\n");
  EXPECT_EQ(screen.cell(1, 2).background(), 4);
  EXPECT_EQ(screen.cell(1, 1).background(), 0) << "row 1 is the old row 2";
  EXPECT_EQ(screen.cell(1, 3).background(), 0) << "outside the window";
  EXPECT_EQ(screen.scrolls(), 1u);
}

TEST(ScreenTest, CountsBellsAndChanges) {
  Screen screen;
  const auto before = screen.generation();
  // A bell changes no cell but still has to raise the generation.
  screen.writeText("\a\a");
  EXPECT_EQ(screen.bellsRung(), 2u);
  EXPECT_GT(screen.generation(), before);
  const auto afterWrite = screen.generation();
  screen.moveCursor(5, 5);
  EXPECT_GT(screen.generation(), afterWrite) << "a moved cursor must be redrawn";
}

TEST(ScreenTest, PutAtCursorDoesNotMoveOrScroll) {
  Screen screen;
  screen.writeText("TOP");
  // In this cell writeText would wrap and scroll TOP off the screen, so the test would notice any
  // use of the normal writing path.
  screen.moveCursor(80, 25);
  screen.putAtCursor('Q');
  EXPECT_EQ(screen.cell(80, 25).code, 'Q');
  EXPECT_EQ(screen.cursorColumn(), 80);
  EXPECT_EQ(trimmedRow(screen, 1), "TOP");
}

}  // namespace
}  // namespace zorva
