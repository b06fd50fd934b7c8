#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "text/turn_lines.h"

namespace zorva {

struct EchoFigures;
struct KbCheck;

// A line typed as the patient would type it: what the line editor keeps of
// it, tidied and screened as the turn loop does (prepareRawLine,
// buildTurnLines). A line without a trailing CR.
struct TypedLine {
  enum class Kind { Searched, Blank, ExitWord };
  Kind kind = Kind::Searched;
  TurnLines lines;  // patientLine is what the key search reads
};
TypedLine typeLine(const std::string& typed);

// How a knowledge base meets a set of patient lines.
struct KbLineCoverage {
  int lines = 0;       // lines given, blank ones included
  int blankLines = 0;  // screened as blank by the turn loop: never searched
  int exitWords = 0;   // the exit word ends the program before any search
  std::vector<std::string> unmatched;  // lines answered by the fallback, as given
  std::vector<int> answered;           // lines answered, by group number (entry 0 unused)
  // Over the searched lines, the sum of the answering group's share of
  // templates that echo the line (with * or _): divided by searched(), the
  // share of replies expected to echo the patient's words.
  double echoShares = 0;

  int searched() const { return lines - blankLines - exitWords; }
};

// Passes each line through what the program does to a typed line (the line
// editor's accepted characters and length, prepareRawLine, buildTurnLines)
// and the key search. No random draw decides anything here: the search is
// given a source that always answers 0.
KbLineCoverage coverLines(const KbCheck& check, const std::vector<std::string>& lines);

// The share of searched lines that no key matches, those lines, the share of
// replies expected to echo the patient's words, and for each
// group that answered a line its first key, its line in the data file and
// the number of lines.
void writeCoverageReport(const KbCheck& check, const KbLineCoverage& coverage, std::ostream& out);

// What the replies to the lines took up in replays under seeds 1 to `seeds`,
// summed: the measured figure beside the estimate above.
void writeReplayReport(const EchoFigures& sum, int seeds, std::ostream& out);

}  // namespace zorva
