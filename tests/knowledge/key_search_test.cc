/*
 * Puts lines to findKey against a small base and checks the KeyMatch that comes back: the key, the
 * keyword, the fallback flag and the fallback echo. A hit on a group with a topic can also write
 * to the topic memory, after one draw from the random source. The scripted source logs its draws,
 * so a test can tell a search that drew nothing from one that drew and declined.
 */
#include "knowledge/key_search.h"

#include <gtest/gtest.h>

#include "knowledge/topic_memory.h"
#include "support/kb_from_records.h"
#include "support/scripted_random.h"

namespace zorva {
namespace {

using Draws = std::vector<std::string>;

class KeySearchTest : public ::testing::Test {
 protected:
  // Group 2 has neither M nor S, so a MOTHER line tests the empty echo and the missing topic; a
  // FATHER line tests the topic draw.
  KnowledgeBase kb = kbFromRecords({
      "K I AM", "R WHY ARE YOU *?", "M YOURSELF",   // group 1
      "K MOTHER", "K sister", "R TELL ME MORE.",   // group 2
      "K FATHER", "R GO ON.", "S FAMILY",          // group 3
      "K Klast", "R I SEE.", "M THAT",             // group 4, the fallback
  });
  TopicMemory topics;
  ScriptedRandom random;
};

TEST_F(KeySearchTest, FileOrderDecidesNotPositionOrLength) {
  // MOTHER is the longer key and stands first in two of the three lines, yet I AM wins because its
  // record comes first.
  for (const char* line : {" MY MOTHER SAYS I AM LATE ", " I AM MOTHER ", " MOTHER MOTHER I AM "}) {
    const KeyMatch match = findKey(line, kb, topics, random);
    EXPECT_EQ(match.key->text, " I AM ") << line;
    EXPECT_EQ(match.keyword, " I AM ") << line;
    EXPECT_FALSE(match.fallback) << line;
    EXPECT_EQ(match.fallbackEcho, " YOURSELF ") << line;
  }
  EXPECT_EQ(findKey(" MY MOTHER ", kb, topics, random).key->groupNumber, 2);
  EXPECT_TRUE(random.draws().empty());
}

TEST_F(KeySearchTest, LineWithoutKeyGetsTheFallback) {
  // Lower-case keys never match, and one-word keys match whole words only.
  for (const char* line : {" HELLO THERE ", " SMOTHERED ", " SISTER ", " IAM ", ""}) {
    const KeyMatch match = findKey(line, kb, topics, random);
    // Compares addresses: match.key points into kb.keyList, so the base must outlive the match.
    EXPECT_EQ(match.key, &kb.keyList.back()) << line;
    EXPECT_EQ(match.keyword, " Klast ") << line;
    EXPECT_TRUE(match.fallback) << line;
    EXPECT_EQ(match.fallbackEcho, " THAT ") << line;
  }
}

// Follow-up keys answer only the line after a care reply, through the care
// search: the key search passes over them, care keys it takes like any other.
// The index leaves them out, and so does the walk of a base without one.
TEST(KeySearchCareTest, FollowUpKeysArePassedOver) {
  const KnowledgeBase indexed = kbFromRecords({"K WANT TO DIE", "C", "R 1", "K NO", "F", "R 2", "K NO ONE", "R 3",
                                               "K Klast", "R 4"});
  KnowledgeBase walked = indexed;
  walked.keyIndex = KeyIndex();
  TopicMemory topics;
  ScriptedRandom random;
  for (const KnowledgeBase* kb : {&indexed, static_cast<const KnowledgeBase*>(&walked)}) {
    // NO comes before NO ONE in the records and would win by file order if it were not passed
    // over.
    EXPECT_EQ(findKey(" NO ONE CARES ", *kb, topics, random).keyword, " NO ONE ");
    EXPECT_EQ(findKey(" NO ", *kb, topics, random).keyword, " Klast ");
    EXPECT_EQ(findKey(" NO I WANT TO DIE ", *kb, topics, random).keyword, " WANT TO DIE ");
  }
}

TEST_F(KeySearchTest, GroupWithoutFallbackEchoLeavesItEmpty) {
  EXPECT_TRUE(findKey(" MY MOTHER ", kb, topics, random).fallbackEcho.empty());
}

TEST_F(KeySearchTest, TopicIsRememberedFourTimesInFive) {
  struct Case {
    int draw;
    bool remembered;
  };
  // Draw 1 leaves the topic out and slot 0 keeps its free mark, -1; the other draws tried store
  // group 3.
  for (Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{4, true}}) {
    TopicMemory fresh;
    ScriptedRandom draws;
    draws.willDraw({c.draw});
    findKey(" MY FATHER ", kb, fresh, draws);
    EXPECT_EQ(draws.draws(), Draws{"random(5)"}) << c.draw;
    EXPECT_EQ(fresh.available, c.remembered) << c.draw;
    EXPECT_EQ(fresh.slots[0], c.remembered ? 3 : -1) << c.draw;
  }
}

TEST_F(KeySearchTest, NoDrawForAGroupWithoutTopic) {
  // A topic name of spaces alone counts as none.
  for (const char* topic : {"", " ", "  "}) {
    kb.topicName[2] = topic;
    findKey(" MY MOTHER ", kb, topics, random);
    EXPECT_TRUE(random.draws().empty()) << '"' << topic << '"';
    EXPECT_FALSE(topics.available);
  }
}

TEST(KeySearchEmptyTest, EmptyKnowledgeBaseAnswersWithNoReplies) {
  KnowledgeBase kb;
  TopicMemory topics;
  ScriptedRandom random;
  const KeyMatch match = findKey(" HELLO ", kb, topics, random);
  // With no keys loaded, match.key must still point to a key, one without replies, since it is
  // dereferenced here.
  EXPECT_EQ(match.key->replyCount, 0);
  EXPECT_TRUE(match.fallback);
  EXPECT_EQ(match.keyword, " ");
}

}  // namespace
}  // namespace zorva
