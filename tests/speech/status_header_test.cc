/*
 * Checks the two header rows above the conversation: version, author, date and quote total on the
 * first, patient, free heap and free disk space on the second. The fixture fills the session state
 * and puts a rule on row 3, and drawOn sets the clock and draws the header from the state's
 * fields. The tests then compare text, colours and columns, and check that the window and the
 * cursor row are given back.
 */
#include "speech/status_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/speech_fixture.h"

namespace zorva {
namespace {

class StatusHeaderTest : public SpeechFixture {
 protected:
  StatusHeaderTest() {
    state.versionMajor = "3";
    state.versionMinor = "86";
    state.authorName = "Arlon Venn";
    state.conversation.quoteCount = 2;
    state.windowTop = 4;
    state.currentDirectory = "/home/dan";
    setPatient("DAN");
    screen.moveCursor(1, 3);
    // Written before the window is set, since row 3 lies outside it. The tests use it to show that
    // drawing row 2 does not spill over.
    screen.writeText(std::string(80, '\xC4'));  // the upper rule on row 3
    screen.setWindow(1, 4, 80, 23);
    screen.moveCursor(12, 7);
  }

  void drawOn(int year, int month, int day) {
    clock.set(DateTime{year, month, day, 0, 10, 0, 0});
    drawStatusHeader(state.headerFields(), outside);
  }
  int colorAt(int column, int row) const { return screen.screen().cell(column, row).color(); }
};

TEST_F(StatusHeaderTest, DatePaddingKeepsTheQuoteTotalInItsColumn) {
  struct Case {
    int year, month, day;
    std::string row1;
  };
  // Day, month and the blanks after the date always take five columns together: 1 + 1 + 3 for 5/3,
  // 2 + 1 + 2 for 15/3 and 2 + 2 + 1 for 15/12. That keeps the total in place from one day to the
  // next.
  const Case cases[] = {
      {2001, 3, 5, "Zorva V3.86 (c) Arlon Venn 2000. Date: 5/3/2001.   " + std::string(8, ' ') + "Total Quotes: 2."},
      {2001, 3, 15, "Zorva V3.86 (c) Arlon Venn 2000. Date: 15/3/2001.  " + std::string(8, ' ') + "Total Quotes: 2."},
      {2001, 12, 15, "Zorva V3.86 (c) Arlon Venn 2000. Date: 15/12/2001. " + std::string(8, ' ') + "Total Quotes: 2."},
      {2001, 12, 5, "Zorva V3.86 (c) Arlon Venn 2000. Date: 5/12/2001.  " + std::string(8, ' ') + "Total Quotes: 2."},
  };
  for (const Case& c : cases) {
    drawOn(c.year, c.month, c.day);
    EXPECT_EQ(screen.rowText(1), c.row1) << c.day << "/" << c.month;
    EXPECT_EQ(screen.screen().cell(74, 1).code, '2') << "the quote total starts in column 64 + 10";
    EXPECT_EQ(colorAt(74, 1), 3);
    EXPECT_EQ(colorAt(75, 1), 15);
  }
}

TEST_F(StatusHeaderTest, QuoteColumnFollowsTheAuthorsName) {
  state.authorName = "Al";
  state.conversation.quoteCount = 117;
  drawOn(2001, 12, 15);
  // substr counts from 0, so position 65 is column 66, which is 64 plus the two letters of the
  // name.
  EXPECT_EQ(screen.rowText(1).substr(65, 4), "117.");
  EXPECT_EQ(screen.screen().cell(64 + 2, 1).code, '1');
}

TEST_F(StatusHeaderTest, LabelsWhiteValuesCyan) {
  drawOn(2001, 3, 5);
  const std::string row1 = screen.rowText(1);
  // The adjacent literals join into one string, in the order the values stand on the row. The
  // blank inside the author's name is cyan too, so a cyan blank anywhere else would break the
  // match.
  const std::string cyan = "3" "86" "Arlon Venn" "2000" "5" "3" "2001" "2";
  std::string shownCyan;
  for (int column = 1; column <= static_cast<int>(row1.size()); ++column) {
    if (colorAt(column, 1) == 3) {
      shownCyan.push_back(row1[column - 1]);
    } else if (row1[column - 1] != ' ') {
      EXPECT_EQ(colorAt(column, 1), 15) << "column " << column;
    }
  }
  EXPECT_EQ(shownCyan, cyan);
  // The label and its blank fill columns 1 to 9, the name columns 10 to 12, and the full stop in
  // column 13 is white again.
  EXPECT_EQ(colorAt(10, 2), 3) << "the patient's name";
  EXPECT_EQ(colorAt(13, 2), 15);
}

TEST_F(StatusHeaderTest, SecondRowFiguresFitTheirColumns) {
  struct Case {
    std::int64_t heap;
    std::int64_t disk;
    std::string heapShown;
    std::string diskShown;  // from column 60
  };
  // Figures move to a larger unit when they outgrow their field, and the remainder is dropped.
  // Heap shows plain bytes up to 999999, so 1000000 becomes 976K; 99999K still fits, but 100000K
  // becomes 97M. Disk space starts in megabytes, and 1000000 of them become 976 GB. Values too
  // large even in gigabytes stop at 99999G and 999999, and negative ones show as 0.
  const Case cases[] = {
      {400000, 1572864, "400000", "MB Free in /: 1."},            // 1.5 MB shows as 1
      {123, 1048575, "123", "MB Free in /: 0."},                  // below a megabyte
      {999999, -1, "999999", "MB Free in /: 0."},                 // free space unknown
      {1000000, 3221225472LL, "976K", "MB Free in /: 3072."},     // above 2 GB: no 32-bit overflow
      {8LL << 30, 999999LL << 20, "8192M", "MB Free in /: 999999."},
      {-7, 1000000LL << 20, "0", "GB Free in /: 976."},           // too many megabytes for the field
      {(99999LL << 10) + 1023, 5LL << 40, "99999K", "GB Free in /: 5120."},
      {100000LL << 10, 1LL << 60, "97M", "GB Free in /: 999999."},
      {1LL << 50, 1LL << 60, "99999G", "GB Free in /: 999999."},
  };
  for (const Case& c : cases) {
    system.freeHeapBytes = c.heap;
    system.freeDisk = c.disk;
    drawOn(2001, 3, 5);
    const std::string row2 = screen.rowText(2);
    const std::string heap = "Patient: Dan." + std::string(20, ' ') + "Free Heap Memory: " + c.heapShown + ". ";
    EXPECT_EQ(row2.substr(0, heap.size()), heap) << c.heap;
    // The text before the figure takes 51 columns and the full stop and blank two more, so a
    // six-character figure ends exactly in column 59.
    EXPECT_LE(heap.size(), 59u) << "ends before column 60";
    // Position 59 is column 60, where the disk text must begin however short the heap figure is.
    EXPECT_EQ(row2.substr(59), c.diskShown) << c.disk;
    EXPECT_EQ(screen.rowText(3), std::string(80, '\xC4')) << "row 3 untouched";
  }
}

TEST_F(StatusHeaderTest, RestoresTheConversationWindowAndRow) {
  drawOn(2001, 3, 5);
  EXPECT_EQ(screen.window().top, 4);
  EXPECT_EQ(screen.window().bottom, 23);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 7);
  const std::string row1 = screen.rowText(1);
  // The window has 20 rows, so 30 lines are enough to make it scroll.
  for (int i = 0; i < 30; ++i) screen.writeText("Z\r\n");
  EXPECT_EQ(screen.rowText(1), row1) << "the conversation scrolls beneath the header";
}

// Without frames the header is not redrawn; the window and row are restored.
TEST_F(StatusHeaderTest, WithoutFramesOnlyRestoresTheWindowAndRow) {
  // Turned off only after the fixture has prepared the screen, so empty rows 1 and 2 show that the
  // call itself painted nothing there.
  screen.setShowsFrames(false);
  drawOn(2001, 3, 5);
  EXPECT_EQ(screen.rowText(1), "");
  EXPECT_EQ(screen.rowText(2), "");
  EXPECT_EQ(screen.window().top, 4);
  EXPECT_EQ(screen.window().bottom, 23);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), 7);
  EXPECT_EQ(screen.textColor(), 15);
}

}  // namespace
}  // namespace zorva
