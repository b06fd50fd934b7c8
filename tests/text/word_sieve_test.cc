/*
 * Proves that passing over rows by a sieve of the text's words never changes an answer. A plain
 * reference applies every row in order, and its result must equal that of the real grammar repair
 * and pronoun swap on a large set of generated texts. The rows are read from the very tables the
 * real functions are given, so the tables have to be built before the texts are made.
 */
#include "text/word_sieve.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/short_text.h"
#include "support/scripted_random.h"
#include "text/grammar_repair.h"
#include "text/pronoun_swap.h"
#include "text/text_parts.h"
#include "text/word_senses.h"

namespace zorva {
namespace {

TEST(WordSieveTest, HoldsEveryWordBetweenSpacesAndLooksUpFirstWords) {
  const WordSieve sieve(" I AM  HERE NOW");
  // AM SAD passes although SAD is not in the text, because only the first word is looked up. A yes
  // may be wrong, which costs a search; a no must be right.
  for (const char* source : {" I ", " AM SAD ", " HERE ", " NOW", " ME", "AM "})
    EXPECT_TRUE(sieve.mayHold(WordSieve::anchorOf(source))) << source;  // NOW ends the text: only whole words count
  EXPECT_FALSE(sieve.mayHold(WordSieve::hashOf("NOW")));
  // A source open on one side can match inside a longer word, as " ME" does in " MEN ", so no
  // whole word can rule it out.
  EXPECT_EQ(WordSieve::anchorOf(" ME"), WordSieve::kAnyText);
  EXPECT_EQ(WordSieve::anchorOf("AM "), WordSieve::kAnyText);
}

// The rows applied one after another with nothing passed over, then the
// text in capitals.
void replaceAll(ShortText& text, const std::vector<std::pair<std::string, std::string>>& rows,
                const std::function<void(ShortText&)>& before = {}, const std::function<void(ShortText&)>& after = {}) {
  if (before) before(text);
  for (const auto& [source, target] : rows) {
    // Each search starts again from the front, so a row is done only when its source is gone from
    // the text, including any copy that a replacement has just formed.
    for (int at = text.find(source); at > 0; at = text.find(source)) {
      text.erase(at, static_cast<int>(source.size()));
      text.insert(target, at);
    }
  }
  if (after) after(text);
  // Capitals come after the last row, not between rows, so later rows meet earlier targets in the
  // case they were written in.
  text = upperCase(text);
}

// Texts from every row: each source alone, each pair of sources side by side
// and run together, and long runs of source and target words that reach
// past 255 characters, so that a row may only match once an earlier one has
// written, and replacements are cut at the capacity.
std::vector<std::string> textsFrom(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::vector<std::string> words;
  for (const auto& [source, target] : rows) {
    for (const std::string& part : {source, upperCase(ShortText(target)).str()}) {
      std::size_t at = 0;
      while ((at = part.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(part.find(' ', at), part.size());
        words.push_back(part.substr(at, end - at));
        at = end;
      }
    }
  }
  std::vector<std::string> texts;
  for (const auto& [first, unused] : rows) {
    texts.push_back(first + " ");
    for (const auto& [second, alsoUnused] : rows) {
      texts.push_back(first + second);
      // Without its last character, " I " followed by " AM " gives " I AM ", where both sources
      // need the same space.
      texts.push_back(first.substr(0, first.size() - 1) + second);
    }
  }
  // The fixed seed brings the same texts back on each run, so a failure can be repeated.
  std::mt19937 draw(3);
  for (int n = 0; n < 3000; ++n) {
    // The limit is drawn anew for each word, between 200 and 299. About one word in nine gets no
    // space after it and runs into the next.
    std::string text = " ";
    while (text.size() < 200 + draw() % 100) text += words[draw() % words.size()] + (draw() % 9 ? " " : "");
    texts.push_back(text + " ");
  }
  return texts;
}

TEST(WordSieveTest, GrammarRepairAnswersAsIfNoRowWerePassedOver) {
  for (const int form : {0, 1}) {
    GrammarTable table;
    ScriptedRandom random;
    random.byDefault(form);
    ShortText built(" ");
    // A lone space is enough to get the table filled, so that its targets can be read as rows
    // below.
    repairGrammar(built, table, random);
    std::vector<std::pair<std::string, std::string>> rows;
    for (int row = 0; row < kGrammarRows; ++row)
      rows.emplace_back(std::string(grammarSource(row)), std::string(table.targets[row]));
    for (const std::string& input : textsFrom(rows)) {
      ShortText expected(input);
      replaceAll(expected, rows);
      ShortText repaired(input);
      repairGrammar(repaired, table, random);
      // Stops at the first mismatch, as one broken row could fail thousands of texts.
      ASSERT_EQ(repaired, expected) << form << ": \"" << input << '"';
    }
  }
}

TEST(WordSieveTest, PronounSwapAnswersAsIfNoRowWerePassedOver) {
  for (const int style : {1, 2}) {
    SwapTables tables;
    ScriptedRandom random;
    random.byDefault(1);
    ShortText built(" ");
    repairGrammar(built, tables.grammar, random);
    buildPronounTable(style, tables.pronouns);
    tables.pronouns.built = true;
    std::vector<std::pair<std::string, std::string>> rows;
    for (const PronounEntry& entry : tables.pronouns.entries)
      rows.emplace_back(entry.source.str(), std::string(entry.target));
    std::vector<std::pair<std::string, std::string>> grammarRows;
    for (int row = 0; row < kGrammarRows; ++row)
      grammarRows.emplace_back(std::string(grammarSource(row)), std::string(tables.grammar.targets[row]));
    for (const std::string& input : textsFrom(rows)) {
      ShortText expected(input);
      // The order matters: word senses are settled before the first row and persons mended before
      // the capitals, since mending tells the table's me from the patient's ME by case. The
      // grammar rows then run over the capitals.
      replaceAll(
          expected, rows, [](ShortText& t) { settleWordSenses(t); }, [](ShortText& t) { mendSwappedPersons(t); });
      replaceAll(expected, grammarRows);
      ShortText swapped(input);
      swapPronouns(swapped, tables, random);
      ASSERT_EQ(swapped, expected) << style << ": \"" << input << '"';
    }
  }
}

}  // namespace
}  // namespace zorva
