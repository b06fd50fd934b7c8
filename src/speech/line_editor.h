#pragma once

#include "text/turn_lines.h"

namespace zorva {

struct ConversationLog;
struct Outside;

// The patient types one line after the " > " prompt. Fills line:
// cleared to zeros, then the accepted characters from index 0, at most 230.
//
// Accepted: the space, ! " & ' ( ) , . ; ? the digits, the letters and the
// grave accent; every other key is dropped without a sound, among them the
// zero that comes before a cursor or function key (whose scan code is then
// judged like a typed character: the up arrow types an H). Input fills
// columns 4 to 80 of each row it uses and goes on in column 4 of the next;
// Backspace erases back across rows, but never before column 4 of the first
// row nor above the window's top row. Enter ends the line.
//
// Precondition: the cursor stands in column 4 of a row of the conversation
// window, after the prompt. Afterwards the cursor is in column 1 of the row
// below the input, the text colour is white, and the line has been logged
// under the patient's label. A failed log write throws RuntimeError.
void readPatientLine(RawLine& line, ConversationLog& log, Outside& outside);

// The most characters the editor stores in one line.
inline constexpr int kMaxLineLength = 230;

// Whether the editor takes a typed character of this code into the line.
bool editorAccepts(int code);

}  // namespace zorva
