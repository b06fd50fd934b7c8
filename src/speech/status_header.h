#pragma once

#include <string_view>

namespace zorva {

struct Outside;

// What the header shows of the session.
struct HeaderFields {
  std::string_view versionMajor;
  std::string_view versionMinor;
  std::string_view authorName;
  int quoteCount = 0;
  std::string_view patientNameShown;
  std::string_view currentDirectory;
  int windowTop = 4;
};

// Redraws the two header rows above the conversation:
//   row 1: "Zorva V3.86 (c) Arlon Venn 2000. Date: 5/3/2001.  ...Total Quotes: 2."
//          padded after the date so that the quote total always starts in
//          column 64 plus the length of authorName;
//   row 2: "Patient: Dan." at column 1, "Free Heap Memory: 400000. " at column
//          34, "MB Free in /: 2048." at column 60. Each figure fits its six
//          columns: a free heap past 999999 bytes is shown in K, M or G
//          ("7629M"), a free disk past 999999 MB in GB under a "GB" label.
// Labels and punctuation are white, values cyan. Then makes screen rows
// fields.windowTop to 23 the current window again with the cursor in column 1
// of the row it was on. Reads the date, the free heap and the free disk space
// through outside; the drive shown is the first character of
// fields.currentDirectory. Writes nothing to the log.
void drawStatusHeader(const HeaderFields& fields, Outside& outside);

}  // namespace zorva
