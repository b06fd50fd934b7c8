/*
 * Checks how a remark is put together from fixed pieces, name and calendar word, and how a random
 * draw picks one from a family. chooseRemark() is tested on a small local family, so the results
 * do not hang on the real phrases.
 */
#include "remarks/remark_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_random.h"

namespace zorva {
namespace {

TEST(RemarkEntryTest, JoinsPiecesWithNameAndWordInTheirPlaces) {
  const RemarkEntry entry{" HI ", kName, ", HAPPY ", kWord, "!"};
  EXPECT_EQ(composeRemark(entry, "DAN", "MONDAY NOON"), " HI DAN, HAPPY MONDAY NOON!");
  // Adjacent fixed pieces simply run on.
  const RemarkEntry twoTexts{" AB ", "CD"};
  EXPECT_EQ(composeRemark(twoTexts, "DAN", ""), " AB CD");
}

TEST(RemarkEntryTest, EntryWithNoPiecesGivesEmptyText) {
  EXPECT_EQ(composeRemark(RemarkEntry{}, "DAN", "NOON"), "");
}

TEST(RemarkEntryTest, LongResultIsCutAtCapacity) {
  const RemarkEntry entry{" ", kName, " AND ", kName};
  // Uncut this would be 1 + 200 + 5 + 200 = 406 characters. The name fills positions 1 to 200, so
  // position 200 is its last A and " AND " follows.
  const ShortText text = composeRemark(entry, ShortText(std::string(200, 'A')), "");
  EXPECT_EQ(text.length(), 255);
  EXPECT_EQ(text.view().substr(200, 6), "A AND ");
}

TEST(RemarkEntryTest, ChooseDrawsOverTheWholeFamilyAndTakesEntryOfTheDraw) {
  const RemarkEntry family[] = {{" ONE"}, {" TWO ", kName}, {" THREE"}};
  ScriptedRandom random;
  random.willDraw({1, 2, 0});
  EXPECT_EQ(chooseRemark(family, random, "EVE"), " TWO EVE");
  EXPECT_EQ(chooseRemark(family, random, "EVE"), " THREE");
  EXPECT_EQ(chooseRemark(family, random, "EVE"), " ONE");
  EXPECT_EQ(random.draws(), (std::vector<std::string>{"random(3)", "random(3)", "random(3)"}));
}

}  // namespace
}  // namespace zorva
