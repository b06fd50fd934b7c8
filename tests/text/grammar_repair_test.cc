/*
 * Checks how repairGrammar mends pronouns, verbs, contractions and numbers in a text, in place and
 * within the text's capacity. The first repair with a fresh GrammarTable also builds the table,
 * making nine random draws that choose between two forms of certain rows. Later repairs with that
 * table reuse the forms. The tests therefore script the draws first, build the table through a
 * nearly empty text, and then compare repaired texts with the expected ones.
 */
#include "text/grammar_repair.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/short_text.h"
#include "support/scripted_random.h"

namespace zorva {
namespace {

struct Case {
  std::string_view input;
  std::string_view expected;
};

// GoogleTest makes a new fixture for each test, so every test starts with an unbuilt table, while
// repairs within one test share the table and the random source.
class GrammarRepairTest : public ::testing::Test {
 protected:
  // Builds the table with the nine scripted draws (1 keeps a row's first form).
  void build(std::initializer_list<int> draws) {
    // The draws must be scripted before the repair, because that call uses them up while building.
    // The single space gives it nothing to mend.
    random.willDraw(draws);
    ShortText nothing(" ");
    repairGrammar(nothing, state, random);
  }

  // Repairs a copy, since repairGrammar changes its argument. If no build came before, the table
  // is built during this call.
  ShortText repaired(std::string_view input) {
    ShortText text(input);
    repairGrammar(text, state, random);
    return text;
  }

  GrammarTable state;
  ScriptedRandom random;
};

TEST_F(GrammarRepairTest, MendsWhatTheSwapLeaves) {
  // With every draw at 1, WE WAS becomes WE WERE below; a 0 in first place would make it YOU WERE.
  build({1, 1, 1, 1, 1, 1, 1, 1, 1});
  const Case cases[] = {
      {" ME WAS HAPPY ", " I WAS HAPPY "},
      {" IF ME GO ", " IF I GO "},
      {" TO I ", " TO ME "},
      {" ME LOVE YOU ", " I LOVE YOU "},
      {" WE WAS ", " WE WERE "},
      {" TOLD YOU YOU WERE ", " TOLD YOU YOU WERE "},  // the swap's ME I: both words belong
      {" ME HAVEN'T GOT ", " I HAVEN'T GOT "},
      {" ME HAVENT GOT ", " I HAVEN'T GOT "},
      {" CAN'T NOT ", " CAN "},
      {" ME ARE NOT ", " I AIN'T "},
      // The rows without a trailing space also mend the start of a longer word.
      {" ME WOULDN'T GO ", " I WOULDN'T GO "},
      {" ME WASN'T ", " I WASN'T "},
      // The longer source wins over the shorter one it contains.
      {" ME SHALL NOT GO ", " I SHALL NOT GO "},
      {" ME COULDN'T ", " I COULDN'T "},
      {" WHOS THERE ", " WHO'S THERE "},
      {" HE ISNT ", " HE ISN'T "},
      {" THEY ARENT ", " THEY AREN'T "},
      {" SHE HASNT ", " SHE HASN'T "},
      {" HE WONT ", " HE WON'T "},
      {" ME WONT ", " I WON'T "},  // mended as a whole first
      {" WHERES IT ", " WHERE'S IT "},
      {" NOTHING TO MEND ", " NOTHING TO MEND "},
      {" not yet in capitals ", " NOT YET IN CAPITALS "},
  };
  for (const Case& c : cases) EXPECT_EQ(repaired(c.input), c.expected) << c.input;
}

// The words are compared to the letter, hyphens included: 1250 begins with ONE-THOUSAND, but 1500
// with ONE THOUSAND. 21 stays in digits.
TEST_F(GrammarRepairTest, WritesNumbersInWordsAsTheTableHasThem) {
  build({1, 1, 1, 1, 1, 1, 1, 1, 1});
  const Case cases[] = {
      {" I HAVE 2 CATS ", " I HAVE TWO CATS "},
      {" 150 ", " ONE-HUNDRED AND FIFTY "},
      {" 1250 ", " ONE-THOUSAND TWO-HUNDRED AND FIFTY "},
      {" 40 ", " FOURTY "},
      {" 1500 ", " ONE THOUSAND FIVE-HUNDRED "},
      {" 1000000000 ", " A BILLION "},
      {" 21 ", " 21 "},
      {" 2 2 2 ", " TWO TWO TWO "},  // neighbours share their space
  };
  for (const Case& c : cases) EXPECT_EQ(repaired(c.input), c.expected) << c.input;
}

TEST_F(GrammarRepairTest, BuildDrawsOnceInItsOrder) {
  // WE WAS, DONT, CANT, DIDNT, DOESNT, COULDNT, SHOULDNT, WOULDNT, MAYNT.
  build({0, 1, 0, 1, 0, 1, 0, 1, 0});
  const std::vector<std::string> expectedDraws{"reseed",    "random(2)", "random(2)", "random(2)", "random(2)",
                                               "random(2)", "random(2)", "random(2)", "random(2)", "random(2)"};
  EXPECT_EQ(random.draws(), expectedDraws);
  EXPECT_TRUE(state.built);

  const Case cases[] = {
      {" WE WAS ", " YOU WERE "},      {" DONT ", " DON'T "},
      {" CANT ", " CANNOT "},          {" DIDNT ", " DIDN'T "},
      {" DOESNT ", " DOES NOT "},      {" COULDNT ", " COULDN'T "},
      {" SHOULDNT ", " SHOULD NOT "},  {" WOULDNT ", " WOULDN'T "},
      {" MAYNT ", " MAY NOT "},
  };
  // Every later repair of the run uses the same forms and draws nothing.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) EXPECT_EQ(repaired(c.input), c.expected) << c.input << " round " << round;
  }
  // Two rounds of repairs have run since the build, and the count is still one reseed and nine
  // draws.
  EXPECT_EQ(random.draws().size(), expectedDraws.size());
}

TEST_F(GrammarRepairTest, DontTakesEitherFormForTheWholeRun) {
  const Case forms[] = {{" I DONT KNOW ", " I DON'T KNOW "}, {" I DONT KNOW ", " I DO NOT KNOW "}};
  for (int draw = 1; draw >= 0; --draw) {
    // A table keeps its forms once built, so trying the other form takes a new table and a new
    // random source.
    GrammarTable freshRun;
    ScriptedRandom freshRandom;
    // The second draw decides DONT: 1 gives DON'T, which is forms[0], and 0 gives DO NOT, which is
    // forms[1].
    freshRandom.willDraw({1, draw, 1, 1, 1, 1, 1, 1, 1});
    const Case& form = forms[1 - draw];
    for (int round = 0; round < 3; ++round) {
      ShortText text(form.input);
      repairGrammar(text, freshRun, freshRandom);
      EXPECT_EQ(text, form.expected) << "draw " << draw << " round " << round;
    }
  }
}

TEST_F(GrammarRepairTest, SafeOnAnyText) {
  // build is not called here, so the repairs below build the table themselves, with 1 as the
  // answer to each draw.
  random.byDefault(1);
  EXPECT_EQ(repaired(""), "");
  EXPECT_EQ(repaired("     "), "     ");
  EXPECT_EQ(repaired(" \x82T\xE9 ME \xFF "), " \x82T\xE9 ME \xFF ");

  // Growing replacements are cut at the capacity, whatever it is.
  std::string ones;
  while (ones.size() + 2 <= ShortText::kMaxCapacity) ones += " 1";
  ones += " ";
  ShortText full(ones);
  ASSERT_EQ(full.length(), 255);
  repairGrammar(full, state, random);
  EXPECT_EQ(full.length(), 255);
  for (int position = 1; position <= full.length(); ++position) {
    EXPECT_FALSE(full.at(position) >= 'a' && full.at(position) <= 'z') << position;
  }
  EXPECT_EQ(full.copy(1, 10), " ONE ONE O");

  // The whole result would be " ONE-THOUSAND TWO-HUNDRED AND FIFTY ", and a capacity of 12 ends it
  // one letter short of THOUSAND.
  ShortText narrow(12, " 1250 ");
  repairGrammar(narrow, state, random);
  EXPECT_EQ(narrow, " ONE-THOUSAN");
}

}  // namespace
}  // namespace zorva
