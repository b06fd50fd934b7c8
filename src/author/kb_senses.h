#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "author/kb_check.h"

namespace zorva {

// A line of a senses file that the key search answered from another group
// than the one named for it.
struct SenseMiss {
  int lineNumber = 0;  // in the senses file, from 1
  std::string line;    // as typed
  int expectedGroup = 0;
  int answeredGroup = 0;   // 0 when the line never reached the key search
  std::string answeredBy;  // what answered: the group and its key, the fallback, or why nothing did
};

// How a knowledge base meets a file of lines labelled with the group each
// should reach.
struct KbSenses {
  int cases = 0;
  int reached = 0;
  std::vector<SenseMiss> misses;
  std::vector<KbFinding> errors;  // unreadable cases, by their line in the senses file
};

// Reads a senses file: one case a line, "KEY<TAB>patient line"; blank lines
// and lines starting with "#" are skipped, a CR before the line end is
// dropped. KEY names the group the line should reach by any one of its keys
// as written in the data file (capitals, without the padding spaces), or "*"
// for the fallback's group. Each line is typed as the patient would type it
// on the first turn of a talk, with no care reply before it, and run through
// the program's key search; it is reached when the answering key is of the
// group named. A KEY that no group holds, or a line without a tab, is an
// error and no case. No random draw.
KbSenses checkSenses(const KbCheck& check, std::string_view text);

// The share of cases reached, then each miss ("FILE:LINE: miss: ...") and
// each error ("FILE:LINE: error: ...") in line order.
void writeSensesReport(const KbCheck& check, const KbSenses& senses, std::string_view fileName, std::ostream& out);

}  // namespace zorva
