#include "knowledge/key_search.h"

#include <gtest/gtest.h>

#include "session/session_state.h"
#include "support/kb_from_records.h"
#include "support/scripted_random.h"

namespace zorva {
namespace {

using Draws = std::vector<std::string>;

class KeySearchTest : public ::testing::Test {
 protected:
  KnowledgeBase kb = kbFromRecords({
      "K I AM", "R WHY ARE YOU *?", "M YOURSELF",   // group 1
      "K MOTHER", "K sister", "R TELL ME MORE.",   // group 2
      "K FATHER", "R GO ON.", "S FAMILY",          // group 3
      "K Klast", "R I SEE.", "M THAT",             // group 4, the fallback
  });
  SessionState state;
  ScriptedRandom random;
};

TEST_F(KeySearchTest, FileOrderDecidesNotPositionOrLength) {
  for (const char* line : {" MY MOTHER SAYS I AM LATE ", " I AM MOTHER ", " MOTHER MOTHER I AM "}) {
    const KeyNode& key = findKey(line, kb, state, random);
    EXPECT_EQ(key.text, " I AM ") << line;
    EXPECT_EQ(state.matchedKeyword, " I AM ") << line;
    EXPECT_FALSE(state.noKeyMatched) << line;
    EXPECT_EQ(state.matchedFallbackEcho, " YOURSELF ") << line;
  }
  EXPECT_EQ(findKey(" MY MOTHER ", kb, state, random).groupNumber, 2);
  EXPECT_TRUE(random.draws().empty());
}

TEST_F(KeySearchTest, LineWithoutKeyGetsTheFallback) {
  // Lower-case keys never match, and one-word keys match whole words only.
  for (const char* line : {" HELLO THERE ", " SMOTHERED ", " SISTER ", " IAM ", ""}) {
    const KeyNode& key = findKey(line, kb, state, random);
    EXPECT_EQ(&key, &kb.keyList.back()) << line;
    EXPECT_EQ(state.matchedKeyword, " Klast ") << line;
    EXPECT_TRUE(state.noKeyMatched) << line;
    EXPECT_EQ(state.matchedFallbackEcho, " THAT ") << line;
  }
}

// Follow-up keys answer only the line after a care reply, through the care
// search: the key search passes over them, care keys it takes like any other.
TEST(KeySearchCareTest, FollowUpKeysArePassedOver) {
  const KnowledgeBase kb = kbFromRecords({"K WANT TO DIE", "C", "R 1", "K NO", "F", "R 2", "K NO ONE", "R 3",
                                          "K Klast", "R 4"});
  SessionState state;
  ScriptedRandom random;
  EXPECT_EQ(findKey(" NO ONE CARES ", kb, state, random).text, " NO ONE ");
  EXPECT_EQ(findKey(" NO ", kb, state, random).text, " Klast ");
  EXPECT_EQ(findKey(" NO I WANT TO DIE ", kb, state, random).text, " WANT TO DIE ");
}

TEST_F(KeySearchTest, GroupWithoutFallbackEchoLeavesItEmpty) {
  state.matchedFallbackEcho = " OLD ";
  findKey(" MY MOTHER ", kb, state, random);
  EXPECT_TRUE(state.matchedFallbackEcho.empty());
}

TEST_F(KeySearchTest, TopicIsRememberedFourTimesInFive) {
  struct Case {
    int draw;
    bool remembered;
  };
  for (Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{4, true}}) {
    SessionState fresh;
    ScriptedRandom draws;
    draws.willDraw({c.draw});
    findKey(" MY FATHER ", kb, fresh, draws);
    EXPECT_EQ(draws.draws(), Draws{"random(5)"}) << c.draw;
    EXPECT_EQ(fresh.topicAvailable, c.remembered) << c.draw;
    EXPECT_EQ(fresh.topicSlots[0], c.remembered ? 3 : -1) << c.draw;
  }
}

TEST_F(KeySearchTest, NoDrawForAGroupWithoutTopic) {
  for (const char* topic : {"", " ", "  "}) {
    kb.topicName[2] = topic;
    findKey(" MY MOTHER ", kb, state, random);
    EXPECT_TRUE(random.draws().empty()) << '"' << topic << '"';
    EXPECT_FALSE(state.topicAvailable);
  }
}

TEST(KeySearchEmptyTest, EmptyKnowledgeBaseAnswersWithNoReplies) {
  KnowledgeBase kb;
  SessionState state;
  ScriptedRandom random;
  const KeyNode& key = findKey(" HELLO ", kb, state, random);
  EXPECT_EQ(key.replyCount, 0);
  EXPECT_TRUE(state.noKeyMatched);
  EXPECT_EQ(state.matchedKeyword, " ");
}

}  // namespace
}  // namespace zorva
