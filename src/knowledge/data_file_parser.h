#pragma once

#include <string_view>

#include "common/short_text.h"

namespace zorva {

struct KnowledgeBase;

// What the parse of a data file meets on its way, line by line, as it
// happens. Line numbers count every line read from 1, comments and invalid
// lines included. Each text is the line's text as the text rule builds it.
class DataFileListener {
 public:
  virtual ~DataFileListener() = default;
  // A line whose first character is no record letter (an empty line, a
  // leading space, a lower-case letter, ...). The record is ignored.
  virtual void invalidRecord(int lineNumber, const ShortText& text) = 0;
  // An R record before any K record: the reply is discarded.
  virtual void replyBeforeFirstKey(int lineNumber, const ShortText& text) = 0;
  // An M, S, C, F or T record before any K record: there is no group to set,
  // so it is ignored.
  virtual void groupTextBeforeFirstKey(int lineNumber, char letter, const ShortText& text) = 0;
  // Every line read, before it is acted on: its first character (0 for an
  // empty line) and its text. Nothing to do by default.
  virtual void recordRead(int /*lineNumber*/, char /*letter*/, const ShortText& /*text*/) {}
};

// The most groups a data file may hold, and the most replies of one group:
// group numbers and reply counts are 16-bit.
inline constexpr int kMaxGroups = 32767;
inline constexpr int kMaxGroupReplies = 32767;

struct DataFileSummary {
  int lines = 0;   // lines read
  int groups = 0;  // groups begun, the last one included even without replies
  bool endedAtCtrlZ = false;
  // A K record would begin group kMaxGroups + 1, or an R record would give a
  // group more than kMaxGroupReplies replies: the parse stopped before it.
  bool tooLarge = false;
};

// Parses the bytes of a data file into kb, which is first emptied. Lines end
// in CR LF, LF or CR; a Ctrl-Z (26) ends the file; at most 255 characters of
// a line are read and the rest of it is skipped. The per-group tables grow
// past their 420 entries when the file has more groups.
DataFileSummary parseDataFile(std::string_view bytes, KnowledgeBase& kb, DataFileListener& listener);

// The text of one line (at most 255 characters) by the text rule: from its
// third character on (the whole line when it is one or two characters
// long), with a space put in front and at the end unless one is there.
ShortText recordText(std::string_view line);

// Why a parsed knowledge base cannot answer every line: the key search
// answers from the last key when no other matches, so there must be one and
// it must have replies.
enum class AnswerFault { None, NoKeys, LastKeyWithoutReplies };
AnswerFault answerFaultOf(const KnowledgeBase& kb);

}  // namespace zorva
