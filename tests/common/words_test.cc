#include "common/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {
namespace {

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
  std::mt19937 random(7);
  for (int n = 0; n < 2000; ++n) {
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
