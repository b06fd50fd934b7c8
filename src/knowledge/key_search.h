#pragma once

#include "common/short_text.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

class Random;
struct TopicMemory;

// What the key search found for a line.
struct KeyMatch {
  const KeyNode* key = nullptr;  // the answering key; never null after a search
  bool fallback = false;         // the key holds the fallback mark
  ShortText keyword{255};        // the key's text
  ShortText fallbackEcho{25};    // its group's fallback echo
};

// The position in keyList (from 0) of the first key, in file order, whose
// text occurs in line, follow-up keys passed over; -1 when none does. Found
// through kb.keyIndex when it was built for keyList, else by a walk.
int firstKeyIn(const ShortText& line, const KnowledgeBase& kb);

// The key that answers line: the first key of keyList, in file order, whose
// text (spaces included) occurs in line; the last key, the fallback, when
// none does. Neither the key's place in the line nor its length counts.
// Keys of follow-up groups are passed over: they answer only the line after
// a care reply, through findCareKey.
//
// When the group has a topic name, draws random(5) and, unless it gives 1,
// remembers the group as a topic; a group without one draws nothing.
//
// An empty keyList answers with a key of no replies and the text " ", as the
// fallback with no echo.
KeyMatch findKey(const ShortText& line, const KnowledgeBase& kb, TopicMemory& topics, Random& random);
// The same into match, every field of it set; its texts keep their buffers.
void findKey(KeyMatch& match, const ShortText& line, const KnowledgeBase& kb, TopicMemory& topics, Random& random);

// Whether the key that answers line belongs to a tender group (T record).
// No random draw.
bool isTenderLine(const ShortText& line, const KnowledgeBase& kb);

// Whether a group's topic name counts as a topic: neither empty nor one or
// two spaces.
bool isTopicName(const ShortText& topicName);

}  // namespace zorva
