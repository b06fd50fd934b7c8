#include "speech/line_editor.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/outside.h"
#include "console/console.h"
#include "records/log_lines.h"

namespace zorva {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kInputColumn = 4;
constexpr int kLastColumn = kScreenColumns;
// A Backspace in column 4 below the window's first row only steps back onto
// the row above when the line is long enough to have begun there.
constexpr int kContinuedRowLength = 72;
constexpr int kTypingColor = kLightGrey;

// The characters the editor takes, as ranges of codes.
struct CodeRange {
  int first;
  int last;
};
constexpr std::array<CodeRange, 9> kAcceptedCodes = {{
    {32, 34},    // space ! "
    {38, 41},    // & ' ( )
    {44, 44},    // ,
    {46, 46},    // .
    {48, 57},    // digits
    {59, 59},    // ;
    {63, 63},    // ?
    {65, 90},    // capitals
    {96, 122},   // ` and the small letters
}};

}  // namespace

bool editorAccepts(int code) {
  return std::any_of(kAcceptedCodes.begin(), kAcceptedCodes.end(),
                     [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
}

void readPatientLine(RawLine& line, ConversationLog& log, Outside& outside) {
  Console& console = outside.console;
  console.setTextColor(kTypingColor);
  line.fill(0);
  int last = -1;  // index of the last stored character
  int editColumn = console.cursorColumn();
  int editRow = console.cursorRow();

  for (;;) {
    console.moveCursor(editColumn, editRow);
    const int key = console.nextKey();
    if (key == kEnter) break;
    const int column = console.cursorColumn();
    const int row = console.cursorRow();
    if (editorAccepts(key) && last < kMaxLineLength - 1) {
      line[++last] = static_cast<unsigned char>(key);
      console.writeText(std::string_view(reinterpret_cast<const char*>(&line[last]), 1));
      // From column 80 the console has gone on to column 1 of the next row.
      if (column == kLastColumn) console.moveCursor(kInputColumn, console.cursorRow());
      editColumn = console.cursorColumn();
      editRow = console.cursorRow();
    } else if (key == kBackspace && last >= 0 &&
               (column > kInputColumn ||
                (column == kInputColumn && row != 1 && last + 1 >= kContinuedRowLength))) {
      line[last--] = 0;
      if (column != kInputColumn) {
        editColumn = column - 1;
        editRow = row;
      } else {
        editColumn = kLastColumn;
        editRow = row - 1;
      }
      console.moveCursor(editColumn, editRow);
      console.writeText(" ");
    }
  }

  console.newLine();
  console.setTextColor(kWhite);
  logPatientLine(log, std::string_view(reinterpret_cast<const char*>(line.data()), last + 1));
}

}  // namespace zorva
