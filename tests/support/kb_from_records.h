#pragma once

#include <string_view>
#include <vector>

#include "knowledge/knowledge_base.h"

namespace zorva {

// A knowledge base built in memory from data-file lines, for tests of the
// key search, the composition and the topics:
//
//   KnowledgeBase kb = kbFromRecords({"K I AM", "R WHY ARE YOU *?", "K Klast", "R GO ON."});
//
// Each line is letter, separator, text; the text is padded with a space at
// each end as the loader does. K, R, M, S, C, F, P and # act as in the data file
// (a K after an R starts the next group; P makes this and later groups not
// memorable); other lines fail the test.
KnowledgeBase kbFromRecords(const std::vector<std::string_view>& lines);

}  // namespace zorva
