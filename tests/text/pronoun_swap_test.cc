#include "text/pronoun_swap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/short_text.h"
#include "support/scripted_random.h"
#include "text/grammar_repair.h"
#include "text/pronoun_swap.h"

namespace zorva {
namespace {

// A session whose grammar table is already built with the first forms, so
// that the draws seen are the swap's own.
class PronounSwapTest : public ::testing::Test {
 protected:
  PronounSwapTest() {
    random.byDefault(1);
    ShortText warmUp(" ");
    repairGrammar(warmUp, state.grammar, random);
    random.forgetDraws();
  }

  // Swaps text with the table filled in the given style, as the turn loop
  // leaves it after the first swap of the run.
  ShortText swapped(const char* text, int style) {
    buildPronounTable(style, state.pronouns);
    state.pronouns.built = true;
    ShortText result(text);
    swapPronouns(result, state, random);
    return result;
  }

  SwapTables state;
  ScriptedRandom random;
};

TEST_F(PronounSwapTest, EchoesComeBackInZorvasPerson) {
  struct Case {
    const char* echo;
    int style;
    const char* expected;
  } cases[] = {
      {" I AM SAD ", 1, " YOU ARE SAD "},
      {" I AM SAD ", 2, " YOU'RE SAD "},
      {" YOU ARE KIND ", 1, " I AM KIND "},
      {" YOU ARE KIND ", 2, " I'M KIND "},
      {" YOU LOVE ME ", 1, " I LOVE YOU "},      // ME LOVE YOU after the swap alone
      {" YOU WERE ", 1, " I WAS "},
      {" SHE WAS THERE ", 1, " SHE WAS THERE "},
      {" MY MOTHER ", 1, " YOUR MOTHER "},
      {" MY SELF ", 1, " YOURSELF "},
      {" MYSELF ", 2, " YOURSELF "},
      {" YOUR SELF ", 1, " MYSELF "},
      {" YOURSELF ", 1, " MYSELF "},
      {" I I ", 1, " YOU "},                     // both swapped, then the doubled YOU goes
      {" I'M HAPPY ", 1, " YOU'RE  HAPPY "},     // " I'M" has no trailing space
      {" I'MPOSSIBLE ", 2, " YOU ARE POSSIBLE "},
      {" I'VE GONE ", 1, " YOU'VE GONE "},
      {" I'VE GONE ", 2, " YOU HAVE GONE "},
      {" YOU AIN'T ", 1, " I AM NOT "},         // ME AREN'T after the swap alone
      {" I'LL GO ", 1, " YOU WILL GO "},
      {" YOU'D GO ", 2, " I'D GO "},
      {" YOURS AND MINE ", 1, " MINE AND YOURS "},
      // The negatives of BE change with their person.
      {" I WASN'T READY ", 1, " YOU WEREN'T READY "},
      {" SAID I WASNT GOOD ", 2, " SAID YOU WEREN'T GOOD "},
      {" YOU WEREN'T THERE ", 1, " I WASN'T THERE "},
      {" YOU WERENT THERE ", 1, " I WASN'T THERE "},
      {" WASN'T I ", 1, " WEREN'T YOU "},
      {" WEREN'T YOU ", 1, " WASN'T I "},
      {" YOU AREN'T LISTENING ", 1, " I AM NOT LISTENING "},
      {" YOU ARENT LISTENING ", 2, " I'M NOT LISTENING "},
      {" HE WASN'T ", 1, " HE WASN'T "},
      {" THEY WEREN'T ", 1, " THEY WEREN'T "},
      {" hello 2 cats ", 1, " HELLO TWO CATS "},  // no source: upper-cased and repaired only
      {"I AM", 1, "I AM"},                        // the edges match only when padded
      {"", 1, ""},
      {" ", 1, " "},
  };
  for (const auto& c : cases) EXPECT_EQ(swapped(c.echo, c.style), c.expected) << c.echo << " style " << c.style;
}

TEST_F(PronounSwapTest, TableHoldsTheStyleAsked) {
  buildPronounTable(1, state.pronouns);
  EXPECT_EQ(state.pronouns.contractionStyle, 1);
  EXPECT_EQ(state.pronouns.entries[0].source, " MY SELF ");
  EXPECT_EQ(state.pronouns.entries[5].target, " i am ");
  EXPECT_EQ(state.pronouns.entries[16].source, " I'M");
  EXPECT_EQ(state.pronouns.entries[16].target, " you're ");
  buildPronounTable(2, state.pronouns);
  EXPECT_EQ(state.pronouns.contractionStyle, 2);
  EXPECT_EQ(state.pronouns.entries[5].target, " i'm ");
  EXPECT_EQ(state.pronouns.entries[16].target, " you are ");
  EXPECT_EQ(state.pronouns.entries[0].target, " yourself ");
  for (const PronounEntry& entry : state.pronouns.entries) {
    EXPECT_EQ(entry.source.at(1), ' ');
    ASSERT_FALSE(entry.target.empty());
    EXPECT_EQ(entry.target.front(), ' ');
    EXPECT_EQ(entry.target.back(), ' ') << entry.target;
  }
}

TEST_F(PronounSwapTest, FirstSwapOfARunReseedsAndFillsTheTableItself) {
  buildPronounTable(1, state.pronouns);  // the turn loop's choice
  random.willDraw({1});         // the swap draws style 2
  ShortText echo(" I AM SAD ");
  swapPronouns(echo, state, random);
  EXPECT_EQ(echo, " YOU'RE SAD ");
  EXPECT_EQ(random.draws(), (std::vector<std::string>{"reseed", "random(2)"}));
  EXPECT_TRUE(state.pronouns.built);
  EXPECT_EQ(state.pronouns.contractionStyle, 2);

  // Later swaps take the table as the turn loop fills it, with no draws.
  random.forgetDraws();
  buildPronounTable(1, state.pronouns);
  ShortText again(" I AM SAD ");
  swapPronouns(again, state, random);
  EXPECT_EQ(again, " YOU ARE SAD ");
  EXPECT_TRUE(random.draws().empty());
}

TEST_F(PronounSwapTest, LongTextsAreCutAtTheirCapacity) {
  std::string many;
  while (many.size() + 3 <= 254) many += " AM";
  many += " ";
  ShortText echo(many);
  buildPronounTable(1, state.pronouns);
  state.pronouns.built = true;
  swapPronouns(echo, state, random);
  EXPECT_EQ(echo.length(), 255);
  EXPECT_EQ(echo.view().substr(0, 9), " ARE ARE ");

  ShortText small(8, " YOU'D ");
  swapPronouns(small, state, random);
  EXPECT_EQ(small, " I WOULD");

  ShortText odd(std::string(255, '\xe9'));
  swapPronouns(odd, state, random);
  EXPECT_EQ(odd, std::string(255, '\xe9'));
}

}  // namespace
}  // namespace zorva
