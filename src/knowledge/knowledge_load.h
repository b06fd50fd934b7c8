#pragma once

#include "knowledge/data_file_parser.h"

namespace zorva {

struct DataFileBytes;
struct KnowledgeBase;

// What loading the bytes of a data file found.
struct KnowledgeLoad {
  int readError = 0;      // the I/O error that cut the file short, 0 for none
  bool tooLarge = false;  // more groups or replies than the 16-bit counts hold
  AnswerFault fault = AnswerFault::None;
  // The line the fault is about: the last key's, or for FallbackMarked that
  // of the C or F record that marked the fallback's group.
  int faultLine = 0;
  // A C or F record before the first key, which marks no group: its line
  // and letter (the first such), 0 for none.
  int strayCareMarkLine = 0;
  char strayCareMark = 0;
  bool usable() const {
    return readError == 0 && !tooLarge && fault == AnswerFault::None && strayCareMarkLine == 0;
  }
};

// Parses the bytes into kb, telling listener of each record it meets amiss.
// A read that failed (file.readError) loads the complete lines before it
// and reports the error; a Ctrl-Z read before the failure ends the file
// first, so nothing is lost. Memory running out throws std::bad_alloc.
KnowledgeLoad loadKnowledge(const DataFileBytes& file, KnowledgeBase& kb, DataFileListener& listener);

}  // namespace zorva
