/*
 * Checks that KeyIndex gives the same answer as firstKeyInByWalk, which serves as the reference.
 * Each comparison builds one index from a key list and puts the same lines to both, lines that
 * come from a text file or are generated from the words of the keys. Smaller cases pin the answer
 * by number, so that the two searches cannot simply agree on a wrong one.
 */
#include "knowledge/key_index.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "knowledge/data_file_parser.h"
#include "knowledge/knowledge_base.h"
#include "support/key_walk.h"
#include "text/line_screening.h"
#include "text/turn_lines.h"

namespace zorva {
namespace {

// A file that cannot be opened gives an empty string, which is why the test on the shipped base
// checks how many keys and lines it got.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<KeyNode> keysOf(const std::vector<std::string>& texts) {
  std::vector<KeyNode> keys(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) keys[i].text = texts[i];
  return keys;
}

// The line as findKey sees it: tidied, in capitals, one space at each end.
ShortText screened(const std::string& typed) {
  TurnLines lines;
  std::copy_n(typed.begin(), std::min<std::size_t>(typed.size(), kRawLineSize - 1), lines.rawLine.begin());
  prepareRawLine(lines.rawLine);
  (void)buildTurnLines(lines);
  return lines.patientLine;
}

// Lines of words drawn from the keys themselves, so that many keys almost
// match: a word dropped, doubled, glued to the next or cut short.
std::vector<std::string> generatedLines(const std::vector<KeyNode>& keys, int count, unsigned seed) {
  // The fixed seed and plain remainders, rather than a library distribution, give the same lines
  // on every run and platform.
  std::mt19937 draw(seed);
  std::vector<std::string> words{"", "I", "A", "NOT", "MY", "DONT", "X"};
  for (const KeyNode& key : keys) {
    std::istringstream in(key.text.str());
    for (std::string word; in >> word;) words.push_back(word);
  }
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) {
    std::string line = draw() % 4 ? " " : "";
    const int length = 1 + static_cast<int>(draw() % 40);
    for (int w = 0; w < length && line.size() < 230; ++w) {
      std::string word = words[draw() % words.size()];
      // The remainder is below the word's length, so a word cut here loses at least one letter:
      // MOTHER keeps 0 to 5 of its six.
      if (draw() % 8 == 0 && !word.empty()) word.resize(draw() % word.size());
      line += word;
      if (draw() % 10) line += draw() % 15 ? " " : "  ";
    }
    lines.push_back(line.substr(0, 255));
  }
  return lines;
}

void expectSameAsWalk(const std::vector<KeyNode>& keys, const std::vector<std::string>& lines) {
  const KeyIndex index(keys);
  int found = 0;
  for (const std::string& line : lines) {
    const int expected = firstKeyInByWalk(keys, line);
    ASSERT_EQ(index.firstKeyIn(line), expected) << '"' << line << '"';
    found += expected >= 0;
  }
  // Two searches that found nothing at all would agree on -1 for every line, so at least one hit
  // is required.
  EXPECT_GT(found, 0);
}

TEST(KeyIndexTest, AnswersAsTheWalkOnTheShippedBase) {
  KnowledgeBase kb;
  struct Quiet final : DataFileListener {
    void invalidRecord(int, const ShortText&) override {}
    void replyBeforeFirstKey(int, const ShortText&) override {}
    void groupTextBeforeFirstKey(int, char, const ShortText&) override {}
  } quiet;
  parseDataFile(slurp(ZORVA_SOURCE_DIR "/data/ZORVA.DAT"), kb, quiet);
  ASSERT_GT(kb.keyList.size(), 1000u);

  std::istringstream corpus(slurp(ZORVA_SOURCE_DIR "/tests/data/patient_lines.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(corpus, line);) {
    lines.push_back(screened(line).str());
    lines.push_back(line);
  }
  ASSERT_GT(lines.size(), 400u);
  expectSameAsWalk(kb.keyList, lines);
  expectSameAsWalk(kb.keyList, generatedLines(kb.keyList, 2000, 1));
}

TEST(KeyIndexTest, AnswersAsTheWalkForKeysOfAnyShape) {
  // Keys without padding, lone and double spaces, an empty key, repeated
  // words, a key inside another, lower case and marks.
  const std::vector<KeyNode> keys = keysOf({
      "", " I AM ", " AM I ", " I ", "AM", " I  AM ", "  ", " NOT I AM ", " I AM ", " MOTHER", "HER ",
      " I AM I AM ", " mother ", " X' ", " ", " Klast ",
  });
  expectSameAsWalk(keys, generatedLines(keys, 20000, 2));
  const KeyIndex index(keys);
  struct Case {
    const char* line;
    int key;
  };
  // The lowest position in the list wins, not the longest key or the one that starts earliest in
  // the line: in " NOT I AM " key 7 matches from the start, yet the answer is 1. Key 8 repeats key
  // 1 and so is never the answer. The empty key 0 is passed over, which is why "X" gives -1.
  for (const Case c : {Case{" I AM ", 1}, Case{" NOT I AM ", 1}, Case{" AM I ", 2}, Case{"I AM", 4},
                       Case{" MOTHERS", 9}, Case{"MOTHER ", 10}, Case{"X", -1}, Case{"", -1}})
    EXPECT_EQ(index.firstKeyIn(c.line), c.key) << c.line;
}

TEST(KeyIndexTest, EmptyIndexFindsNothing) {
  EXPECT_EQ(KeyIndex().firstKeyIn(" I AM "), -1);
  EXPECT_EQ(KeyIndex(std::vector<std::string_view>{"", ""}).firstKeyIn(" I AM "), -1);
}

}  // namespace
}  // namespace zorva
