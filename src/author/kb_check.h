#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/knowledge_base.h"

namespace zorva {

enum class KbSeverity { Error, Warning };

// One thing the author should look at, on the line of the data file where it
// stands (0 for the file as a whole).
struct KbFinding {
  int lineNumber = 0;
  KbSeverity severity = KbSeverity::Error;
  std::string message;
};

struct KbFigures {
  int groups = 0;
  int keys = 0;
  int replies = 0;
  int topics = 0;           // groups with a topic name
  int memorableGroups = 0;  // groups before the P record
  int careGroups = 0;       // marked by a C record
  int followUpGroups = 0;   // marked by an F record
  int tenderGroups = 0;     // marked by a T record
};

// A data file as the loader reads it, and what the checks found in it.
struct KbCheck {
  KnowledgeBase kb;
  // The line of each key, by its index in kb.keyList, and of the first key of
  // each group, by group number (entry 0 unused).
  std::vector<int> keyLines;
  std::vector<int> groupLines;
  std::vector<KbFinding> findings;  // in line order; the file as a whole first
  KbFigures figures;

  int count(KbSeverity severity) const;
  bool hasErrors() const { return count(KbSeverity::Error) > 0; }
};

// Parses the bytes with the loader's own parse, without a screen, and checks
// the result.
//
// Errors: every record the loader would complain about (invalid record, reply
// before the first key), an M, S, C, F or T record before the first key, a missing
// fallback key or one without replies, a key not in capitals, not padded, or
// holding a character that never reaches the screened line, a duplicate key,
// a key that can never answer because an earlier key is contained in it, a
// group without replies, a template with more than one echo marker, and the
// quit reply X949 sharing its group with other replies. Warnings: more than 420
// groups (older readers of the format stop there), an M or S text cut at 25
// characters, echo templates without a fallback echo, echo markers in the
// fallback's group, and a reply text that stands in two groups.
// The care, follow-up and tender groups have checks of their own
// (kb_care_check.h).
KbCheck checkKnowledgeBase(std::string_view bytes);

// One line per finding, "fileName:LINE: error: ...", then the count of errors
// and warnings and the figures.
void writeCheckReport(const KbCheck& check, std::string_view fileName, std::ostream& out);

}  // namespace zorva
