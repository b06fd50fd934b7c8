/*
 * Cuts the bytes back to complete lines after a failed read, parses them into the knowledge base,
 * then reports the first obstacle to using it.
 */
#include "knowledge/knowledge_load.h"

#include <string_view>

#include "knowledge/data_file.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

KnowledgeLoad loadKnowledge(const DataFileBytes& file, KnowledgeBase& kb, DataFileListener& listener) {
  std::string_view bytes = file.bytes;
  const bool readFailed = file.readError != 0 && bytes.find('\x1a') == std::string_view::npos;
  if (readFailed) {
    // The line the failed read was in is never loaded.
    const std::size_t lastEnd = bytes.find_last_of("\r\n");
    // AB, CR, LF, CD keeps the first four bytes; with no line end nothing is kept.
    bytes = bytes.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
  }
  KnowledgeLoad load;
  const DataFileSummary summary = parseDataFile(bytes, kb, listener);
  if (readFailed) {
    // The size and answer checks are skipped for a cut file, so the read error is reported alone.
    load.readError = file.readError;
    return load;
  }
  load.tooLarge = summary.tooLarge;
  if (!load.tooLarge) load.fault = answerFaultOf(kb);
  return load;
}

}  // namespace zorva
