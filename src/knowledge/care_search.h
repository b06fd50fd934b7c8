#pragma once

#include "common/short_text.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

// The key of a care or follow-up group that answers line, ahead of every
// screen, topic and chance of the turn; none when an ordinary key answers.
// It is the first key in file order that line holds (follow-up keys count
// only when afterCare: the line comes right after a care reply) if that key
// belongs to a care group, or to a follow-up group unless the line also
// asks to leave (holds a key of a group with the quit reply). After a care
// reply a line that holds no key at all is answered by the first follow-up
// group: its first key is given, with keyInLine false. A key of an ordinary
// group that stands before the care groups (a harmless sense of a care
// word, "BEAT ME AT CHESS") answers only when the rest of the line, without
// its words, holds no care key. No random draw.
struct CareKey {
  const KeyNode* key = nullptr;
  bool keyInLine = false;

  explicit operator bool() const { return key != nullptr; }
};
CareKey findCareKey(const ShortText& line, const KnowledgeBase& kb, bool afterCare);

}  // namespace zorva
