/*
 * Tests the functions that cut a text at spaces, hash a word, tell and change the case of letters,
 * and look a word up in a list. The three walks over a text hand their callback different things:
 * each piece, empty ones too; the pieces with a space on both sides; or the pieces that are not
 * empty. The tests gather these into vectors and compare them whole. The look-ups are held against
 * std::find over the same list.
 */
#include "common/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {
namespace {

std::vector<std::string> piecesOf(std::string_view text) {
  std::vector<std::string> pieces;
  // This has to be emplace_back: the string constructor that takes a string_view is explicit, so
  // push_back would not compile.
  forEachPiece(text, [&](std::string_view piece) { pieces.emplace_back(piece); });
  return pieces;
}

std::vector<std::string> wordsBetweenSpacesOf(std::string_view text) {
  std::vector<std::string> words;
  forEachWordBetweenSpaces(text, [&](std::string_view word) { words.emplace_back(word); });
  return words;
}

using Pieces = std::vector<std::string>;

TEST(WordsTest, PiecesStandBetweenSpacesAndOneMoreThanTheSpaces) {
  // The walk between spaces gives the pieces without the first and the last. " A  B " has four
  // spaces, so five pieces, and three of them lie between spaces, the empty one in the middle
  // included.
  const struct {
    std::string_view text;
    Pieces pieces;
    Pieces betweenSpaces;
  } cases[] = {
      {"", {""}, {}},
      {"I", {"I"}, {}},
      {" ", {"", ""}, {}},
      {" I ", {"", "I", ""}, {"I"}},
      {"I AM", {"I", "AM"}, {}},
      {" I AM ", {"", "I", "AM", ""}, {"I", "AM"}},
      {" A  B ", {"", "A", "", "B", ""}, {"A", "", "B"}},
      {"A B C", {"A", "B", "C"}, {"B"}},
      {"  ", {"", "", ""}, {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(piecesOf(c.text), c.pieces) << '"' << c.text << '"';
    EXPECT_EQ(wordsBetweenSpacesOf(c.text), c.betweenSpaces) << '"' << c.text << '"';
  }
}

TEST(WordsTest, WordsAreThePiecesNotEmptyAndAFalseTakeEndsTheWalk) {
  const auto wordsOf = [](std::string_view text, int most) {
    Pieces words;
    forEachWord(text, [&](std::string_view word) {
      words.emplace_back(word);
      // With most at 2 this turns false once the second word is stored, so ELSE is never handed
      // over.
      return static_cast<int>(words.size()) < most;
    });
    return words;
  };
  EXPECT_EQ(wordsOf("  NO  ONE ELSE ", 9), (Pieces{"NO", "ONE", "ELSE"}));
  EXPECT_EQ(wordsOf("  NO  ONE ELSE ", 2), (Pieces{"NO", "ONE"}));
  EXPECT_EQ(wordsOf("   ", 9), Pieces{});
  Pieces all;
  // A callback that returns nothing is accepted too, and the walk then runs to the end of the
  // text.
  forEachWord(" A  B", [&](std::string_view word) { all.emplace_back(word); });
  EXPECT_EQ(all, (Pieces{"A", "B"}));
  static_assert(firstWordOf("   KNOWS ALL") == "KNOWS");
  static_assert(firstWordOf("  ").empty());
}

TEST(WordsTest, TheHashIsFnv1aOverTheBytes) {
  // The published 32-bit FNV-1a values.
  EXPECT_EQ(wordHash(""), 0x811c9dc5u);
  EXPECT_EQ(wordHash("a"), 0xe40c292cu);
  EXPECT_EQ(wordHash("foobar"), 0xbf9cf968u);
  // Bytes above 127 are hashed as unsigned bytes.
  EXPECT_EQ(wordHash("\xff"), (0x811c9dc5u ^ 0xffu) * 16777619u);
  static_assert(wordHash("I") != wordHash("i"));
}

TEST(WordsTest, OnlyAsciiLettersChangeCase) {
  // Where char is signed, bytes from 128 on become negative; they must still count as neither
  // letter nor digit and come back unchanged.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool capital = b >= 'A' && b <= 'Z';
    const bool small = b >= 'a' && b <= 'z';
    EXPECT_EQ(isCapital(c), capital) << b;
    EXPECT_EQ(isSmallLetter(c), small) << b;
    EXPECT_EQ(isLetter(c), capital || small) << b;
    EXPECT_EQ(isDigit(c), b >= '0' && b <= '9') << b;
    EXPECT_EQ(upperCased(c), small ? static_cast<char>(b - 32) : c) << b;
    EXPECT_EQ(lowerCased(c), capital ? static_cast<char>(b + 32) : c) << b;
  }
  EXPECT_EQ(upperCased(std::string_view("i'm \x81 ber 4u")), "I'M \x81 BER 4U");
  EXPECT_TRUE(hasSmallLetter("ME AREN'T i"));
  EXPECT_FALSE(hasSmallLetter("ME AREN'T \xe9"));
}

// The empty entry is there so that the look-ups must find the empty word in this list.
constexpr std::string_view kList[] = {
    "AM", "ARE", "AREN'T", "WAS", "WERE", "I", "", "UNDERSTOOD", "A-VERY-LONG-WORD-X"};

TEST(WordsTest, ListLookUpsAgreeWithAPlainSearch) {
  // Words that share a first letter or a length with an entry, and random
  // ones, each answered as a plain search through the list answers it.
  const WordSet set(kList);
  std::vector<std::string> words = {"AM",
                                    "AN",
                                    "ARE",
                                    "ARK",
                                    "AREN'T",
                                    "ARENTS",
                                    "WAS",
                                    "WAX",
                                    "I",
                                    "IS",
                                    "",
                                    "a",
                                    "am",
                                    "UNDERSTOOD",
                                    "UNDERSTOOF",
                                    "A-VERY-LONG-WORD-X",
                                    "A-VERY-LONG-WORD-Y",
                                    "B-VERY-LONG-WORD-X"};
  // The fixed seed gives the same words on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int n = 0; n < 2000; ++n) {
    // Lengths run from 0 to 5, and the eight characters include those of AM, ARE, WAS, WERE and I,
    // so that random words can match an entry as well as miss.
    std::string word(random() % 6, ' ');
    for (char& c : word) c = "AEIMRSW'"[random() % 8];
    words.push_back(word);
  }
  for (const std::string& word : words) {
    const bool plain = std::find(std::begin(kList), std::end(kList), word) != std::end(kList);
    EXPECT_EQ(isAmong(word, kList), plain) << '"' << word << '"';
    EXPECT_EQ(set.contains(word), plain) << '"' << word << '"';
  }
  // Without an empty entry, the empty word is none of them.
  const std::string_view noEmpty[] = {"A", "B"};
  EXPECT_FALSE(isAmong("", noEmpty));
  EXPECT_FALSE(WordSet(noEmpty).contains(""));
}

}  // namespace
}  // namespace zorva
