#pragma once

namespace zorva {

struct SessionState;
struct Outside;

// Redraws the two header rows above the conversation:
//   row 1: "Zorva V3.86 (c) Arlon Venn 2000. Date: 5/3/2001.  ...Total Quotes: 2."
//          padded after the date so that the quote total always starts in
//          column 64 plus the length of authorName;
//   row 2: "Patient: Dan." at column 1, "Free Heap Memory: 400000. " at column
//          34, "MB Free in /: 2048." at column 60. Each figure fits its six
//          columns: a free heap past 999999 bytes is shown in K, M or G
//          ("7629M"), a free disk past 999999 MB in GB under a "GB" label.
// Labels and punctuation are white, values cyan. Then makes screen rows
// state.windowTop to 23 the current window again with the cursor in column 1
// of the row it was on. Reads the date, the free heap and the free disk space
// through outside; the drive shown is the first character of
// state.currentDirectory. Writes nothing to the log.
void drawStatusHeader(SessionState& state, Outside& outside);

}  // namespace zorva
