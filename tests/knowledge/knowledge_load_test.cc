/*
 * Runs loadKnowledge on short data files held in strings and checks the KnowledgeLoad it returns.
 * The bytes go in together with the error that ended their reading, the keys land in a
 * KnowledgeBase made afresh for each case, and the result tells which error or fault was met and
 * on which line.
 */
#include "knowledge/knowledge_load.h"

#include <gtest/gtest.h>

#include <string>

#include "knowledge/data_file.h"
#include "knowledge/knowledge_base.h"

namespace zorva {
namespace {

// Counts what the parse would have shown.
struct Complaints final : DataFileListener {
  void invalidRecord(int, const ShortText&) override { ++count; }
  void replyBeforeFirstKey(int, const ShortText&) override { ++count; }
  void groupTextBeforeFirstKey(int, char, const ShortText&) override { ++count; }
  int count = 0;
};

TEST(KnowledgeLoadTest, TellsWhatTheBytesHeldWithoutAScreen) {
  struct Case {
    const char* name;
    std::string bytes;
    int readError;
    int expectedError;
    AnswerFault fault;
    std::size_t keys;
  };
  // A Ctrl-Z ends the text, so a read that fails after it has lost nothing and its error 100 is
  // reported as 0; without one the 100 stays and the load is not usable.
  const Case cases[] = {
      {"sound", "K A\r\nR 1\r\nK Klast\r\nR 2\r\n", 0, 0, AnswerFault::None, 2},
      // The line the failed read was in is never loaded.
      {"read error", "K A\r\nR 1\r\nK Kla", 100, 100, AnswerFault::None, 1},
      {"Ctrl-Z before the failed read", "K A\r\nR 1\r\nK Klast\r\nR 2\r\n\x1a", 100, 0, AnswerFault::None, 2},
      {"no key", "R 1\r\n", 0, 0, AnswerFault::NoKeys, 0},
      {"last key without replies", "K A\r\nR 1\r\nK Klast\r\n", 0, 0, AnswerFault::LastKeyWithoutReplies, 2},
  };
  for (const Case& c : cases) {
    KnowledgeBase kb;
    Complaints complaints;
    const KnowledgeLoad load = loadKnowledge(DataFileBytes{c.bytes, c.readError}, kb, complaints);
    EXPECT_EQ(load.readError, c.expectedError) << c.name;
    EXPECT_FALSE(load.tooLarge) << c.name;
    EXPECT_EQ(load.fault, c.fault) << c.name;
    EXPECT_EQ(load.usable(), c.expectedError == 0 && c.fault == AnswerFault::None) << c.name;
    EXPECT_EQ(kb.keyList.size(), c.keys) << c.name;
  }
}

TEST(KnowledgeLoadTest, NamesTheLineOfWhatMakesTheFileUnusable) {
  const struct {
    const char* bytes;
    AnswerFault fault;
    int faultLine;
    int strayLine;
    char stray;
  } cases[] = {
      {"K A\r\nK B\r\nR 1\r\n# cut\r\n", AnswerFault::LastKeyNotFallback, 2, 0, 0},
      {"K A\r\nR 1\r\nK Klast\r\nR 2\r\nC\r\n", AnswerFault::FallbackMarked, 5, 0, 0},
      {"C\r\nF\r\nK A\r\nR 1\r\nK Klast\r\nR 2\r\n", AnswerFault::None, 5, 1, 'C'},
  };
  for (const auto& c : cases) {
    KnowledgeBase kb;
    Complaints complaints;
    const KnowledgeLoad load = loadKnowledge(DataFileBytes{c.bytes, 0}, kb, complaints);
    EXPECT_EQ(load.fault, c.fault) << c.bytes;
    EXPECT_EQ(load.faultLine, c.faultLine) << c.bytes;
    EXPECT_EQ(load.strayCareMarkLine, c.strayLine) << c.bytes;
    EXPECT_EQ(load.strayCareMark, c.stray) << c.bytes;
    EXPECT_FALSE(load.usable()) << c.bytes;
  }
}

}  // namespace
}  // namespace zorva
