/*
 * Checks how a remark is made from an entry: composeRemark puts the name and the calendar word in
 * place of their marks and cuts the result at the capacity of ShortText. chooseRemark makes one
 * random draw over a family and composes the entry it hits.
 */
#include "remarks/remark_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_random.h"

namespace zorva {
namespace {

TEST(RemarkEntryTest, PutsNameAndWordInTheirPlaces) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Marks are matched exactly, case included. In " [[name]]" the first bracket is plain text, the
  // mark after it becomes DAN, and the last bracket stays, giving " [DAN]".
  const Case cases[] = {
      {" HI [name], HAPPY [word]!", " HI DAN, HAPPY MONDAY NOON!"},
      {"[name][word][name]", "DANMONDAY NOONDAN"},
      {" NO MARKS", " NO MARKS"},
      // A bracket that opens no mark is text, as are the marks' look-alikes.
      {" [NAME] [nam] [ [word", " [NAME] [nam] [ [word"},
      {" [[name]]", " [DAN]"},
      {"[", "["},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(composeRemark(RemarkEntry{c.text}, "DAN", "MONDAY NOON"), c.expected) << c.text;
  }
  // A name that holds a mark is put in as it stands.
  EXPECT_EQ(composeRemark(RemarkEntry{" [name]!"}, "[word]", "NOON"), " [word]!");
}

TEST(RemarkEntryTest, EntryWithNoPhraseGivesEmptyText) {
  EXPECT_EQ(composeRemark(RemarkEntry{}, "DAN", "NOON"), "");
  EXPECT_EQ(composeRemark(RemarkEntry{""}, "DAN", "NOON"), "");
}

TEST(RemarkEntryTest, LongResultIsCutAtCapacity) {
  const RemarkEntry entry{" [name] AND [name]"};
  const ShortText text = composeRemark(entry, ShortText(std::string(200, 'A')), "");
  // Uncut, the text would have 1 + 200 + 5 + 200 = 406 characters. The first name ends at index
  // 200, " AND " fills 201 to 205, and 49 letters of the second name still fit.
  EXPECT_EQ(text.length(), 255);
  EXPECT_EQ(text.view().substr(200, 6), "A AND ");
}

TEST(RemarkEntryTest, ChooseDrawsOverTheWholeFamilyAndTakesEntryOfTheDraw) {
  const RemarkEntry family[] = {{" ONE"}, {" TWO [name]"}, {" THREE"}};
  ScriptedRandom random;
  // Draws count from 0, so 1, 2, 0 pick the second, third and first entries.
  random.willDraw({1, 2, 0});
  EXPECT_EQ(chooseRemark(family, random, "EVE"), " TWO EVE");
  EXPECT_EQ(chooseRemark(family, random, "EVE"), " THREE");
  EXPECT_EQ(chooseRemark(family, random, "EVE"), " ONE");
  EXPECT_EQ(random.draws(), (std::vector<std::string>{"random(3)", "random(3)", "random(3)"}));
}

}  // namespace
}  // namespace zorva
