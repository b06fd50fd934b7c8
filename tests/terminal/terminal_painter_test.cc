/*
 * Checks that the bytes TerminalPainter sends leave a terminal showing what the Screen model
 * holds. ansiCodes supplies the escape sequences and TinyTerminal reads the same ones back into a
 * grid of cells, so the two must change together. The random test writes into the model, paints,
 * feeds the bytes to the terminal and compares cursor and cells after each step. The other tests
 * compare the exact bytes of small updates, after an opening paint has brought the painter level
 * with the model.
 */
#include "terminal/terminal_painter.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace zorva {
namespace {

constexpr int kColumns = 90;  // a terminal wider than the screen: it is drawn centred
constexpr int kRows = 27;

TerminalCodes ansiCodes(TerminalCodes::Colors colors) {
  TerminalCodes codes;
  codes.colors = colors;
  codes.reset = "\x1b[0m";
  // Colours 8 to 15 use the codes 90 to 97, hence 82 + c: colour 8 gives 90 and colour 15 gives
  // 97.
  for (int c = 0; c < 16; ++c) codes.foreground[c] = "\x1b[" + std::to_string(c < 8 ? 30 + c : 82 + c) + "m";
  for (int c = 0; c < 8; ++c) codes.background[c] = "\x1b[" + std::to_string(40 + c) + "m";
  codes.bold = "\x1b[1m";
  codes.blink = "\x1b[5m";
  codes.reverse = "\x1b[7m";
  codes.stepBack = "\b";
  // Rows and columns count from 0 here but from 1 in the sequence, so (0, 0) is sent as 1;1.
  codes.moveTo = [](int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  };
  // Each code is sent as its own byte, which lets the random test compare a shown glyph directly
  // with the cell's code.
  for (int code = 0; code < 256; ++code) codes.glyphs[code] = std::string(1, static_cast<char>(code));
  return codes;
}

// A terminal that knows just what ansiCodes sends.
class TinyTerminal {
 public:
  // A colour of -1 means that none was sent since the last reset. No model colour is -1, so where
  // colours are compared, a cell painted without one fails the test.
  struct Shown {
    char glyph = ' ';
    int foreground = -1;
    int background = -1;
    bool bold = false, blink = false, reverse = false;
  };

  void take(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\b') {
        column_ = std::max(column_ - 1, 0);
        wrapPending_ = false;
      } else if (bytes[i] == '\x1b') {
        // Both kinds of sequence start with ESC and a bracket, skipped by i + 2, and end in m or
        // H. A code with another final letter would need adding here.
        const std::size_t end = bytes.find_first_of("mH", i);
        ASSERT_NE(end, std::string::npos);
        sequence(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end;
      } else {
        // A glyph in the last column leaves the cursor there, and only the next glyph moves to a
        // new row. A step back or a cursor move in between cancels the wrap.
        if (wrapPending_) {
          ++row_;
          column_ = 0;
          wrapPending_ = false;
        }
        cells_[row_][column_] = Shown{bytes[i], look_.foreground, look_.background, look_.bold, look_.blink,
                                      look_.reverse};
        if (++column_ == kColumns) {
          column_ = kColumns - 1;
          wrapPending_ = true;
        }
      }
    }
  }
  const Shown& at(int row, int column) const { return cells_[row][column]; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  void sequence(const std::string& parameters, char final) {
    // stoi stops at the semicolon, so for "5;10" first is 5, and the cursor lands on row 4, column
    // 9 counted from 0.
    const int first = std::stoi(parameters);
    if (final == 'H') {
      row_ = first - 1;
      column_ = std::stoi(parameters.substr(parameters.find(';') + 1)) - 1;
      wrapPending_ = false;
    } else if (first == 0) {
      // A reset drops the colours along with bold, blink and reverse, so the painter has to send
      // again whatever the next glyph needs.
      look_ = Shown{};
    } else if (first == 1) {
      look_.bold = true;
    } else if (first == 5) {
      look_.blink = true;
    } else if (first == 7) {
      look_.reverse = true;
    } else if (first >= 30 && first <= 37) {
      look_.foreground = first - 30;
    } else if (first >= 90 && first <= 97) {
      look_.foreground = first - 82;
    } else if (first >= 40 && first <= 47) {
      look_.background = first - 40;
    }
  }

  Shown cells_[kRows][kColumns];
  Shown look_;
  int row_ = 0;
  int column_ = 0;
  bool wrapPending_ = false;
};

// The screen model with random writes in every colour, blinking too, and
// the terminal after each paint showing exactly the model.
void expectTerminalFollowsModel(TerminalCodes::Colors colors) {
  TerminalPainter painter(ansiCodes(colors));
  TinyTerminal terminal;
  Screen model;
  // The seed is fixed for each colour mode, so a failing step number can be reached again by
  // rerunning the test.
  std::mt19937 draw(static_cast<unsigned>(colors) + 3);
  // One row above and five columns to the left centre an 80 by 25 screen in 90 by 27.
  const int top = 1, left = 5;
  for (int step = 0; step < 400; ++step) {
    if (step == 200) painter.forget();  // and a full repaint after a clear
    // One to six writes happen between paints. Colours from 16 up blink, and the optional step
    // back leaves the cursor on a glyph just written.
    for (int n = static_cast<int>(draw() % 6); n >= 0; --n) {
      model.moveCursor(1 + static_cast<int>(draw() % 80), 1 + static_cast<int>(draw() % 25));
      model.setTextColor(static_cast<int>(draw() % 32));
      model.setBackground(static_cast<int>(draw() % 8));
      model.writeText(std::string(1 + draw() % 3, static_cast<char>('A' + draw() % 26)) + (draw() % 2 ? "\b" : ""));
    }
    std::string bytes;
    painter.paint(model, top, left, kColumns, bytes);
    terminal.take(bytes);
    // The model counts from 1 and the terminal from 0, hence the - 1 here and in the cell lookup
    // below.
    ASSERT_EQ(terminal.row(), top + model.cursorScreenRow() - 1) << step;
    ASSERT_EQ(terminal.column(), left + model.cursorScreenColumn() - 1) << step;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell& cell = model.cell(column, row);
        const TinyTerminal::Shown& shown = terminal.at(top + row - 1, left + column - 1);
        const std::string where = "step " + std::to_string(step) + " at " + std::to_string(column) + "," +
                                  std::to_string(row);
        ASSERT_EQ(shown.glyph, static_cast<char>(cell.code)) << where;
        ASSERT_EQ(shown.blink, cell.blinks()) << where;
        switch (colors) {
          case TerminalCodes::Colors::Sixteen:
            ASSERT_EQ(shown.foreground, cell.color()) << where;
            ASSERT_EQ(shown.background, cell.background()) << where;
            ASSERT_FALSE(shown.bold) << where;
            break;
          case TerminalCodes::Colors::Eight:
            // With eight colours the upper half is shown as bold: colour 12 has to arrive as
            // foreground 4 with bold on.
            ASSERT_EQ(shown.foreground, cell.color() & 7) << where;
            ASSERT_EQ(shown.background, cell.background()) << where;
            ASSERT_EQ(shown.bold, cell.color() >= 8) << where;
            break;
          case TerminalCodes::Colors::None:
            ASSERT_EQ(shown.bold, cell.color() >= 8) << where;
            ASSERT_EQ(shown.reverse, cell.background() != 0) << where;
            break;
        }
      }
    }
  }
}

TEST(TerminalPainterTest, TerminalShowsTheModelAfterEveryPaint) {
  for (auto colors : {TerminalCodes::Colors::Sixteen, TerminalCodes::Colors::Eight, TerminalCodes::Colors::None}) {
    SCOPED_TRACE(static_cast<int>(colors));
    expectTerminalFollowsModel(colors);
  }
}

TEST(TerminalPainterTest, TypingInPlaceSendsAColourTheGlyphAndAStepBack) {
  TerminalPainter painter(ansiCodes(TerminalCodes::Colors::Sixteen));
  Screen model;
  std::string bytes;
  painter.paint(model, 0, 0, 80, bytes);
  // A character fades in: dark grey, light grey, then white for good.
  struct Step {
    int color;
    const char* text;
    const char* sent;
  };
  // The painter sends only what differs from the last paint: B needs no colour because white is
  // still set, and an empty write sends nothing. The third A has no step back, as the model's
  // cursor then stays after it.
  for (const Step step : {Step{8, "A\b", "\x1b[90mA\b"}, Step{7, "A\b", "\x1b[37mA\b"}, Step{15, "A", "\x1b[97mA"},
                          Step{15, "B", "B"}, Step{15, "", ""}}) {
    model.setTextColor(step.color);
    model.writeText(step.text);
    bytes.clear();
    painter.paint(model, 0, 0, 80, bytes);
    EXPECT_EQ(bytes, step.sent) << step.text;
  }
}

TEST(TerminalPainterTest, AttributeSwitchedOffOnlyByAReset) {
  TerminalPainter painter(ansiCodes(TerminalCodes::Colors::Sixteen));
  Screen model;
  std::string bytes;
  painter.paint(model, 0, 0, 80, bytes);
  model.setTextColor(16 + 7);  // blinking
  model.writeText("A");
  bytes.clear();
  painter.paint(model, 0, 0, 80, bytes);
  // The foreground is 7 already, so blinking alone is switched on.
  EXPECT_EQ(bytes, "\x1b[5mA");
  model.setTextColor(7);
  model.writeText("B");
  bytes.clear();
  painter.paint(model, 0, 0, 80, bytes);
  // Blinking ends only with a reset, which also clears the colours, so 37 and 40 follow although
  // neither colour changed in the model.
  EXPECT_EQ(bytes, "\x1b[0m\x1b[37m\x1b[40mB");
}

}  // namespace
}  // namespace zorva
