/*
 * Checks how parseDataFile turns the bytes of a data file into keys, replies and per-group data,
 * and which records it reports to its listener. The fixture's parse fills one shared knowledge
 * base and one event log, and the tests read the keys back as compact strings. A new parse
 * replaces the knowledge base's contents, while the log keeps growing until a test clears it. Most
 * cases use short invented records; the last test runs the shipped data file through the same
 * path.
 */
#include "knowledge/data_file_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "knowledge/knowledge_base.h"

#include "support/fake_outside.h"

namespace zorva {
namespace {

// Every event of the parse as one line: "invalid 3 [ x ]".
class EventLog final : public DataFileListener {
 public:
  void invalidRecord(int line, const ShortText& text) override { add("invalid", line, text); }
  void replyBeforeFirstKey(int line, const ShortText& text) override { add("reply", line, text); }
  void groupTextBeforeFirstKey(int line, char letter, const ShortText& text) override {
    add(std::string(1, letter), line, text);
  }
  // recordRead is not overridden here, so an empty list means that no record was complained about,
  // not that none was read.
  std::vector<std::string> events;

 private:
  // The brackets make the spaces at both ends of the text part of the comparison.
  void add(const std::string& kind, int line, const ShortText& text) {
    events.push_back(kind + " " + std::to_string(line) + " [" + text.str() + "]");
  }
};

class DataFileParserTest : public testing::Test {
 protected:
  DataFileSummary parse(const std::string& bytes) { return parseDataFile(bytes, kb, events); }

  // "group/replies/firstReply/memorable" of every key, in file order.
  std::vector<std::string> keys() const {
    // The key text brings its own spaces, so " A 1/3/0/m" reads as key " A ", group 1, three
    // replies, the first at index 0 of replyList, memorable. A key without replies has -1 as its
    // first reply.
    std::vector<std::string> shape;
    for (const KeyNode& key : kb.keyList)
      shape.push_back(key.text.str() + std::to_string(key.groupNumber) + "/" + std::to_string(key.replyCount) +
                      "/" + std::to_string(key.firstReply) + (key.memorable ? "/m" : "/-"));
    return shape;
  }

  KnowledgeBase kb;
  EventLog events;
};

TEST_F(DataFileParserTest, TextRule) {
  // The first two characters go only when the line is longer than that: "K " keeps its letter,
  // while "S  " is left with its single third character, a space that serves as both ends.
  const struct {
    const char* line;
    const char* text;
  } cases[] = {
      {"K MOTHER", " MOTHER "},
      {"KMOTHER", " OTHER "},   // the second character always goes
      {"K", " K "},             // a short line keeps its letter
      {"K ", " K "},
      {"", " "},
      {"R   SPACED  ", "  SPACED  "},  // spaces at the ends are not doubled
      {"S  ", " "},
      {"M X", " X "},
  };
  for (const auto& c : cases) EXPECT_EQ(recordText(c.line), c.text) << "[" << c.line << "]";
  // Dropping two of the 256 characters leaves 254, and the space in front brings the text to the
  // full 255. Positions in at() count from 1, so at(255) is the last character.
  const std::string longLine = "R " + std::string(254, 'A');
  EXPECT_EQ(recordText(longLine).length(), 255);  // the space in front, no room for the end one
  EXPECT_EQ(recordText(longLine).at(1), ' ');
  EXPECT_EQ(recordText(longLine).at(255), 'A');
}

TEST_F(DataFileParserTest, GroupsShareTheirReplies) {
  // Two keys and three replies, then K R R K R, then keys after the last reply.
  const DataFileSummary summary =
      parse(crlf({"K A", "K B", "R 1", "R 2", "R 3", "K C", "R 4", "R 5", "K D", "R 6", "K E", "K F"}));
  // A key that follows a reply opens a new group. C comes after three replies, so its first reply
  // has index 3 and it owns two. E and F never get a reply, yet they still make up group 4.
  EXPECT_EQ(keys(), (std::vector<std::string>{" A 1/3/0/m", " B 1/3/0/m", " C 2/2/3/m", " D 3/1/5/m",
                                              " E 4/0/-1/m", " F 4/0/-1/m"}));
  EXPECT_EQ(kb.replyList.size(), 6u);
  // The reply number counts from 1: the second reply of C is at index 3 + 2 - 1 = 4.
  EXPECT_EQ(kb.replyOf(kb.keyList[2], 2), " 5 ");
  EXPECT_EQ(summary.lines, 12);
  EXPECT_EQ(summary.groups, 4);
  EXPECT_TRUE(events.events.empty());
}

TEST_F(DataFileParserTest, NotMemorableFromThePRecordOn) {
  // P among group 3's replies and before the next key; keys never closed
  // keep the mark they were made with.
  parse(crlf({"K A", "R 1", "K B", "R 2", "K C", "R 3", "P", "K D", "K E", "R 4", "K F", "R 5", "K G"}));
  // The mark is settled when a group with replies closes, not when its key is read. C was read
  // before P but closes after it, at K D, and so loses its mark.
  EXPECT_EQ(keys(), (std::vector<std::string>{" A 1/1/0/m", " B 2/1/1/m", " C 3/1/2/-", " D 4/1/3/-",
                                              " E 4/1/3/-", " F 5/1/4/-", " G 6/0/-1/m"}));
}

TEST_F(DataFileParserTest, FallbackEchoAndTopicName) {
  parse(crlf({"K MOTHER", "M YOUR FAMILY", "S FAMILY", "R 1", "K A", "M " + std::string(30, 'E'), "S X",
              "S " + std::string(30, 'T'), "R 2", "K B", "R 3", "K C", "M EARLY", "R 4", "M LATE"}));
  EXPECT_EQ(kb.fallbackEchoOf(1), " YOUR FAMILY ");
  // Topic names are stored without the spaces that fallback echoes keep around them.
  EXPECT_EQ(kb.topicNameOf(1), "FAMILY");
  // Cut to 25: the leading space stays, the trailing one goes.
  EXPECT_EQ(kb.fallbackEchoOf(2), " " + std::string(24, 'E'));
  EXPECT_EQ(kb.topicNameOf(2), std::string(25, 'T'));  // a later S replaces an earlier one
  // Group 3 has neither an M nor an S record, and the echo of group 4 must not slide into its
  // place.
  EXPECT_EQ(kb.fallbackEchoOf(3), "");
  EXPECT_EQ(kb.topicNameOf(3), "");
  EXPECT_EQ(kb.fallbackEchoOf(4), " LATE ");  // after the replies, still the last key's group
}

TEST_F(DataFileParserTest, CareAndFollowUpMarks) {
  // C and F mark the last key's group wherever they stand in it; a later
  // mark replaces an earlier one; the groups are formed as without them.
  parse(crlf({"K A", "C", "R 1", "K B", "K C", "R 2", "C CARE", "K D", "F", "R 3", "K E", "C", "F", "R 4",
              "K Klast", "R 5"}));
  EXPECT_EQ(kb.careRoleOf(1), CareRole::Care);
  EXPECT_EQ(kb.careRoleOf(2), CareRole::Care);
  EXPECT_EQ(kb.careRoleOf(3), CareRole::FollowUp);
  EXPECT_EQ(kb.careRoleOf(4), CareRole::FollowUp);
  EXPECT_EQ(kb.careRoleOf(5), CareRole::None);
  // Groups are numbered from 1, so 0 and 99 are both out of range and have no role.
  EXPECT_EQ(kb.careRoleOf(0), CareRole::None);
  EXPECT_EQ(kb.careRoleOf(99), CareRole::None);
  EXPECT_EQ(keys(), (std::vector<std::string>{" A 1/1/0/m", " B 2/1/1/m", " C 2/1/1/m", " D 3/1/2/m",
                                              " E 4/1/3/m", " Klast 5/1/4/m"}));
  EXPECT_TRUE(events.events.empty());

  // Group 1 was a care group in the parse above, so this also shows that old marks do not survive
  // into the next one.
  parse(crlf({"K A", "R 1"}));  // a file without marks has none
  EXPECT_EQ(kb.careRoleOf(1), CareRole::None);
  EXPECT_FALSE(kb.isTenderGroup(1));
}

TEST_F(DataFileParserTest, TenderMarks) {
  // T marks the last key's group, beside its care role; the groups are
  // formed as without it.
  parse(crlf({"K A", "R 1", "T", "K B", "T LONELY", "K C", "R 2", "K D", "R 3", "K Klast", "R 4"}));
  EXPECT_TRUE(kb.isTenderGroup(1));
  // T LONELY comes before K C, but B and C share group 2, so the mark holds for both keys.
  EXPECT_TRUE(kb.isTenderGroup(2));
  EXPECT_FALSE(kb.isTenderGroup(3));
  EXPECT_FALSE(kb.isTenderGroup(4));
  EXPECT_FALSE(kb.isTenderGroup(0));
  EXPECT_FALSE(kb.isTenderGroup(99));
  EXPECT_EQ(kb.careRoleOf(1), CareRole::None);
  EXPECT_EQ(keys(), (std::vector<std::string>{" A 1/1/0/m", " B 2/1/1/m", " C 2/1/1/m", " D 3/1/2/m",
                                              " Klast 4/1/3/m"}));
  EXPECT_TRUE(events.events.empty());
}

TEST_F(DataFileParserTest, LongKeyIsCutTo40) {
  parse(crlf({"K " + std::string(39, 'W'), "R 1"}));
  // With both spaces the text would have 41 characters; the cut to 40 takes the one at the end.
  EXPECT_EQ(kb.keyList[0].text, " " + std::string(39, 'W'));
}

TEST_F(DataFileParserTest, InvalidRecordsCountEveryLine) {
  parse(crlf({"# comment", "k lower", " K LEADING", "", "K A", "X OTHER", "R 1"}));
  EXPECT_EQ(events.events, (std::vector<std::string>{"invalid 2 [ lower ]", "invalid 3 [ LEADING ]",
                                                     "invalid 4 [ ]", "invalid 6 [ OTHER ]"}));
  EXPECT_EQ(keys(), (std::vector<std::string>{" A 1/1/0/m"}));
}

TEST_F(DataFileParserTest, RecordsBeforeTheFirstKeyAreIgnored) {
  parse(crlf({"R EARLY", "M ECHO", "S TOPIC", "C", "F", "T", "P", "K A", "R 1"}));
  // P is missing from the events because it belongs to no group. It takes effect even before the
  // first key, which is why A ends up not memorable below. The one-letter records are too short to
  // lose their letter, so it appears as their text.
  EXPECT_EQ(events.events, (std::vector<std::string>{"reply 1 [ EARLY ]", "M 2 [ ECHO ]", "S 3 [ TOPIC ]",
                                                     "C 4 [ C ]", "F 5 [ F ]", "T 6 [ T ]"}));
  EXPECT_FALSE(kb.isTenderGroup(1));
  EXPECT_EQ(kb.careRoleOf(1), CareRole::None);
  EXPECT_EQ(kb.replyList.size(), 1u);
  EXPECT_EQ(kb.fallbackEchoOf(1), "");
  EXPECT_EQ(keys(), (std::vector<std::string>{" A 1/1/0/-"}));
}

TEST_F(DataFileParserTest, LineEnds) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> events;
  } cases[] = {
      {"lf", "K A\nR 1\nX\n", {"invalid 3 [ X ]"}},
      {"cr", "K A\rR 1\rX\r", {"invalid 3 [ X ]"}},
      {"mixed", "K A\r\nR 1\nX\r", {"invalid 3 [ X ]"}},
      {"no end on the last line", "K A\r\nR 1\r\nX", {"invalid 3 [ X ]"}},
      {"lf cr is two ends", "K A\n\rR 1\r\n", {"invalid 2 [ ]"}},
      {"empty line at the end", "K A\r\nR 1\r\n\r\n", {"invalid 3 [ ]"}},
      {"ctrl-z ends the file", "K A\r\nR 1\r\n\x1aX\r\nY\r\n", {}},
      {"ctrl-z ends a line", "K A\r\nR 1\r\nX\x1aY\r\n", {"invalid 3 [ X ]"}},
      {"a byte-order mark opens the file", "\xEF\xBB\xBFK A\r\nR 1\r\nX\r\n", {"invalid 3 [ X ]"}},
      {"one on a later line is text", "K A\r\nR 1\r\n\xEF\xBB\xBFX\r\n", {"invalid 3 [ \xBFX ]"}},
  };
  for (const auto& c : cases) {
    // The log grows across parses, so without this each case would also see the events of the
    // cases before it.
    events.events.clear();
    parse(c.bytes);
    EXPECT_EQ(events.events, c.events) << c.name;
    // Stops the test here if the reply is missing, before the next line reads element 0.
    ASSERT_EQ(kb.replyList.size(), 1u) << c.name;
    EXPECT_EQ(kb.replyList[0].text, " 1 ") << c.name;
  }
}

TEST_F(DataFileParserTest, LongLineGivesItsFirst255Characters) {
  // The line has 300 characters, of which 255 are read. Without "R " that leaves 253, and the two
  // added spaces fill the text up to 255 again. The rest must be skipped, not read as another
  // line, which the line count of 3 confirms.
  const std::string longReply = "R " + std::string(298, 'L');
  const DataFileSummary summary = parse(crlf({"K A", longReply, "R NEXT"}));
  ASSERT_EQ(kb.replyList.size(), 2u);
  EXPECT_EQ(kb.replyList[0].text, " " + std::string(253, 'L') + " ");
  EXPECT_EQ(kb.replyList[1].text, " NEXT ");
  EXPECT_EQ(summary.lines, 3);
}

TEST_F(DataFileParserTest, TablesGrowPast420Groups) {
  std::string bytes;
  // The reply in each round closes the group, so every round adds exactly one group with its own
  // echo and topic name.
  for (int group = 1; group <= 500; ++group)
    bytes += crlf({"K G" + std::to_string(group), "M E" + std::to_string(group), "S T" + std::to_string(group),
                   "R 1"});
  const DataFileSummary summary = parse(bytes);
  EXPECT_EQ(summary.groups, 500);
  EXPECT_EQ(kb.groupCount(), 500);
  EXPECT_EQ(kb.fallbackEchoOf(421), " E421 ");
  EXPECT_EQ(kb.topicNameOf(500), "T500");
  EXPECT_EQ(kb.topicNameOf(501), "");
}

TEST_F(DataFileParserTest, StopsBeforeAGroupNumberWouldOverflow) {
  std::string bytes;
  // One group more than allowed. The key that would open it is not stored, and its reply is not
  // credited to the last key, whose count stays at 1.
  for (int group = 1; group <= kMaxGroups + 1; ++group) bytes += "K A\nR 1\n";
  const DataFileSummary summary = parse(bytes);
  EXPECT_TRUE(summary.tooLarge);
  EXPECT_EQ(summary.groups, kMaxGroups);
  EXPECT_EQ(kb.keyList.back().groupNumber, kMaxGroups);
  EXPECT_EQ(kb.keyList.back().replyCount, 1);
}

TEST_F(DataFileParserTest, AnswerFaults) {
  // Only the last key decides about missing replies. In the second case the reply comes before any
  // key and is ignored, so the knowledge base is still without keys.
  const struct {
    std::string bytes;
    AnswerFault fault;
  } cases[] = {
      {"", AnswerFault::NoKeys},
      {crlf({"# only", "R 1"}), AnswerFault::NoKeys},
      {crlf({"K A", "R 1", "K Klast"}), AnswerFault::LastKeyWithoutReplies},
      {crlf({"K Klast"}), AnswerFault::LastKeyWithoutReplies},
      {crlf({"K A", "R 1", "K Klast", "R 2"}), AnswerFault::None},
  };
  for (const auto& c : cases) {
    parse(c.bytes);
    EXPECT_EQ(answerFaultOf(kb), c.fault) << c.bytes;
  }
}

TEST_F(DataFileParserTest, ParsingAgainStartsAfresh) {
  parse(crlf({"K A", "M E", "R 1"}));
  parse(crlf({"K B", "R 2"}));
  EXPECT_EQ(keys(), (std::vector<std::string>{" B 1/1/0/m"}));
  // B takes over group number 1, so an echo left behind by the first parse would show up here.
  EXPECT_EQ(kb.fallbackEchoOf(1), "");
}

// Every line read is reported first, with its number, letter and text, the
// lines the loader complains about and the comments included.
TEST_F(DataFileParserTest, EveryRecordIsReportedWithItsLine) {
  struct Reads final : DataFileListener {
    void invalidRecord(int, const ShortText&) override { ++complaints; }
    void replyBeforeFirstKey(int, const ShortText&) override { ++complaints; }
    void groupTextBeforeFirstKey(int, char, const ShortText&) override { ++complaints; }
    void recordRead(int line, char letter, const ShortText& text) override {
      reads.push_back(std::to_string(line) + (letter == '\0' ? '0' : letter) + "[" + text.str() + "]");
    }
    std::vector<std::string> reads;
    int complaints = 0;
  } listener;
  parseDataFile(crlf({"# note", "K A", "", "x", "R 1"}), kb, listener);
  EXPECT_EQ(listener.reads, (std::vector<std::string>{"1#[ note ]", "2K[ A ]", "30[ ]", "4x[ x ]", "5R[ 1 ]"}));
  // The empty line and the lower-case x; the comment is read but not complained about.
  EXPECT_EQ(listener.complaints, 2);
}

TEST_F(DataFileParserTest, ShippedDataFileIsClean) {
  // Binary mode keeps CR LF pairs as they are in the file, which the count of bare line feeds at
  // the end depends on.
  std::ifstream in(ZORVA_SOURCE_DIR "/data/ZORVA.DAT", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  const DataFileSummary summary = parse(bytes);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(events.events.empty()) << events.events.front();
  EXPECT_EQ(answerFaultOf(kb), AnswerFault::None);
  EXPECT_FALSE(summary.tooLarge);
  EXPECT_EQ(kb.keyList.back().text, " Klast ");
  EXPECT_GT(kb.keyList.back().replyCount, 3);
  // Keys start out memorable and lose the mark from P on, so a difference means that P stands
  // somewhere after the first key's group.
  EXPECT_FALSE(kb.keyList.front().memorable == kb.keyList.back().memorable);
  for (const char* quit : {" BYE ", " GOODBYE ", " QUIT ", " EXIT "}) {
    const auto key = std::find_if(kb.keyList.begin(), kb.keyList.end(),
                                  [&](const KeyNode& k) { return k.text == quit; });
    // Must stop the test when a quit key is missing, because the checks below dereference the
    // iterator.
    ASSERT_NE(key, kb.keyList.end()) << quit;
    EXPECT_EQ(key->replyCount, 1) << quit;
    EXPECT_EQ(kb.replyOf(*key, 1), " X949 ") << quit;
  }
  // Every line ends in CR LF.
  std::size_t bare = 0;
  // The test for index 0 comes first so that bytes[i - 1] is never read in front of the buffer.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) ++bare;
  EXPECT_EQ(bare, 0u);
}

}  // namespace
}  // namespace zorva
