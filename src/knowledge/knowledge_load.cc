/*
 * Parses a data file's bytes and gathers into one result whatever makes the knowledge base
 * unusable. A listener wrapped around the caller's notes line numbers during the parse, since the
 * finished knowledge base no longer holds them. The checks run in order: read error, size, then
 * faults in the keys, and the first two return early.
 */
#include "knowledge/knowledge_load.h"

#include <string_view>

#include "knowledge/data_file.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

// Passes every finding on, and keeps the lines a refusal names.
class LineWatch final : public DataFileListener {
 public:
  // Holds only a reference, so the wrapped listener must outlive the watch.
  explicit LineWatch(DataFileListener& listener) : listener_(listener) {}

  void invalidRecord(int lineNumber, const ShortText& text) override { listener_.invalidRecord(lineNumber, text); }
  void replyBeforeFirstKey(int lineNumber, const ShortText& text) override {
    listener_.replyBeforeFirstKey(lineNumber, text);
  }
  void groupTextBeforeFirstKey(int lineNumber, char letter, const ShortText& text) override {
    // Lines count from 1, so 0 means none seen yet and only the first stray mark is kept.
    if ((letter == 'C' || letter == 'F') && strayMarkLine == 0) {
      strayMarkLine = lineNumber;
      strayMark = letter;
    }
    listener_.groupTextBeforeFirstKey(lineNumber, letter, text);
  }
  void recordRead(int lineNumber, char letter, const ShortText& text) override {
    if (letter == 'K') lastKeyLine = lineNumber;
    if (letter == 'C' || letter == 'F') lastMarkLine = lineNumber;
    listener_.recordRead(lineNumber, letter, text);
  }

  int lastKeyLine = 0;
  int lastMarkLine = 0;
  int strayMarkLine = 0;
  char strayMark = 0;

 private:
  DataFileListener& listener_;
};

}  // namespace

KnowledgeLoad loadKnowledge(const DataFileBytes& file, KnowledgeBase& kb, DataFileListener& listener) {
  std::string_view bytes = file.bytes;
  const bool readFailed = file.readError != 0 && bytes.find('\x1a') == std::string_view::npos;
  if (readFailed) {
    // The line the failed read was in is never loaded.
    const std::size_t lastEnd = bytes.find_last_of("\r\n");
    // If the read broke off after "K A\nR B", the four bytes "K A\n" are kept; with no line end at
    // all, nothing is.
    bytes = bytes.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
  }
  KnowledgeLoad load;
  LineWatch watch(listener);
  const DataFileSummary summary = parseDataFile(bytes, kb, watch);
  // The key checks are skipped here because the last key of a shortened file need not be the
  // file's own last key.
  if (readFailed) {
    load.readError = file.readError;
    return load;
  }
  load.tooLarge = summary.tooLarge;
  if (load.tooLarge) return load;
  load.fault = answerFaultOf(kb);
  load.faultLine = load.fault == AnswerFault::FallbackMarked ? watch.lastMarkLine : watch.lastKeyLine;
  load.strayCareMarkLine = watch.strayMarkLine;
  load.strayCareMark = watch.strayMark;
  return load;
}

}  // namespace zorva
