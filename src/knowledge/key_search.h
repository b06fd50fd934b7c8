#pragma once

#include "common/short_text.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

class Random;
struct SessionState;

// The key that answers line: the first key of keyList, in file order, whose
// text (spaces included) occurs in line; the last key, the fallback, when
// none does. Neither the key's place in the line nor its length counts.
// Keys of follow-up groups are passed over: they answer only the line after
// a care reply, through findCareKey.
//
// Sets matchedKeyword (the key's text), noKeyMatched (the key holds
// "Klast") and matchedFallbackEcho (its group's fallback echo). When the
// group has a topic name, draws random(5) and, unless it gives 1, remembers
// the group as a topic; a group without one draws nothing.
//
// An empty keyList answers with a key of no replies and the text " ".
const KeyNode& findKey(const ShortText& line, const KnowledgeBase& kb, SessionState& state, Random& random);

// Whether a group's topic name counts as a topic: neither empty nor one or
// two spaces.
bool isTopicName(const ShortText& topicName);

}  // namespace zorva
