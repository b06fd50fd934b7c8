#include "text/reply_finish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/clock.h"
#include "support/scripted_random.h"
#include "text/grammar_repair.h"
#include "text/pronoun_swap.h"
#include "text/pronoun_swap.h"

namespace zorva {

namespace {

TEST(ReplyFinishTest, TidySpacing) {
  struct Case {
    std::string text;
    std::string tidied;
  } cases[] = {
      {"", ""},
      {" ", ""},
      {"A .", "A."},
      {" ?", "?"},                   // the space before a mark goes, even at the start
      {"  A ", " A"},
      {" WHY   SO , SAD  ?  ", " WHY SO, SAD?"},
      {" YES ! NO . MAYBE", " YES! NO. MAYBE"},
      {" A ; B", " A ; B"},          // a semicolon keeps its space
      {" A. B! C? D, E", " A. B! C? D, E"},  // spaces after marks stay
      {" A : B ' C", " A : B ' C"},
      {"\xe9  \xe9 .", "\xe9 \xe9."},
      {std::string(255, 'A'), std::string(255, 'A')},
      {std::string(255, ' '), ""},
      {std::string(254, 'A') + " ", std::string(254, 'A')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tidySpacing(ShortText(c.text)), c.tidied) << '"' << c.text << '"';
    ShortText inPlace(c.text);
    tidySpacingInPlace(inPlace);
    EXPECT_EQ(inPlace, c.tidied) << '"' << c.text << '"';
  }
  // In place, a text keeps its own capacity.
  ShortText narrow(8, "A  B .");
  tidySpacingInPlace(narrow);
  EXPECT_EQ(narrow, "A B.");
  EXPECT_EQ(narrow.capacity(), 8);
}

class FinishReplyTest : public ::testing::Test {
 protected:
  FinishReplyTest() {
    // The grammar and pronoun tables as a turn leaves them, built with no
    // draws left over.
    random.byDefault(1);
    ShortText warmUp(" ");
    repairGrammar(warmUp, state.tables.grammar, random);
    buildPronounTable(1, state.tables.pronouns);
    state.tables.pronouns.built = true;
    random = ScriptedRandom();
    state.patientName = "DAN";
    state.matchedKeyword = " ";
  }

  ShortText finished(const std::string& reply) {
    state.replyText = reply;
    finishReply(state.replyText, {state.patientName, state.matchedKeyword, state.timeWord}, state.tables, monday9am,
                random);
    return state.replyText;
  }

  // What a reply is finished with.
  struct {
    ShortText replyText{255};
    ShortText patientName{255};
    ShortText matchedKeyword{255};
    ShortText timeWord{255};
    SwapTables tables;
  } state;
  ScriptedRandom random;
  const DateTime monday9am{2024, 3, 4, 1, 9, 0, 0, 0};
};

TEST_F(FinishReplyTest, FinalIAfterAShortWordOrWithOrLikeBecomesMe) {
  struct Case {
    const char* reply;
    const char* finished;
  } cases[] = {
      {" WHY DO YOU TALK TO I?", " WHY DO YOU TALK TO ME?"},
      {" IT IS UP TO I", " IT IS UP TO ME"},
      {" IT MUST BE I", " IT MUST BE I"},
      {" IT MUST BE I.", " IT MUST BE ME."},
      {" WAS IT BY I!", " WAS IT BY ME!"},
      {" BY I", " BY ME"},
      {" LIVE IN I", " LIVE IN ME"},
      {" TIME TO BEGIN I.", " TIME TO BEGIN ME."},  // only the last five characters count
      {" IS IT LIKE I.", " IS IT LIKE ME."},
      {" COME WITH I", " COME WITH ME"},
      {" COME WITH I?", " COME WITH ME?"},
      {" WOULD YOU LIKE I", " WOULD YOU LIKE ME"},
      {" GO TO I ", " GO TO I "},
      {" TOI", " TOI"},
      {"TO I", "TO I"},
      {" SO AM I.", " SO AM I."},
      {" YOU DO NOT NOT CARE", " YOU DO CARE"},
      {" NOT NOT NOT NOT NOT", " NOT"},
      {" NOT NOT", " NOT NOT"},
      {"", ""},
      {" ", " "},
      {"I", "I"},
  };
  for (const auto& c : cases) EXPECT_EQ(finished(c.reply), c.finished) << c.reply;
  EXPECT_TRUE(random.draws().empty());
}

TEST_F(FinishReplyTest, EveryBarGetsTheName) {
  EXPECT_EQ(finished(" WELL, |, I SEE. TELL ME MORE, |."), " WELL, DAN, I SEE. TELL ME MORE, DAN.");
  state.patientName = "";
  EXPECT_EQ(finished(" HELLO |."), " HELLO .");
  state.patientName = "A|B";  // a bar in the name is the name's own
  EXPECT_EQ(finished(" |, |"), " A|B, A|B");
}

TEST_F(FinishReplyTest, EveryCaretAsksForAFreshWord) {
  // One call: lead-in, weekday alone, holiday test. The first call takes the
  // lead-in, the second does not.
  random.willDraw({0, 1, 1, 1, 1, 1});
  EXPECT_EQ(finished(" GOOD ^! THIS ^ IS FINE."), " GOOD MONDAY MORNING! THIS MORNING IS FINE.");
  EXPECT_EQ(random.draws(), (std::vector<std::string>{"random(3)", "random(6)", "random(5)", "random(3)",
                                                      "random(6)", "random(5)"}));
  EXPECT_EQ(state.timeWord, "MORNING");
}

TEST_F(FinishReplyTest, BackslashGetsTheSwappedKeywordWithoutItsSpaces) {
  state.matchedKeyword = " MY ";
  EXPECT_EQ(finished(" TELL ME MORE ABOUT \\ FAMILY."), " TELL ME MORE ABOUT YOUR FAMILY.");
  EXPECT_EQ(state.matchedKeyword, "YOUR");

  state.matchedKeyword = " I AM ";
  EXPECT_EQ(finished(" \\ AND \\?"), " YOU ARE AND YOU ARE?");

  // No backslash: the keyword is left as it is.
  state.matchedKeyword = " MY ";
  EXPECT_EQ(finished(" WHY?"), " WHY?");
  EXPECT_EQ(state.matchedKeyword, " MY ");

  // A keyword of a single space leaves the marker in the text.
  state.matchedKeyword = " ";
  EXPECT_EQ(finished(" WHAT ABOUT \\?"), " WHAT ABOUT \\?");

  // Nothing left once trimmed: the marker goes.
  state.matchedKeyword = "XY";
  EXPECT_EQ(finished(" A\\B"), " AB");

  state.matchedKeyword = " YOU ";
  EXPECT_EQ(finished(" WHY TALK ABOUT \\?"), " WHY TALK ABOUT ME?");
  EXPECT_TRUE(random.draws().empty());
}

TEST_F(FinishReplyTest, EverythingIsCutAtTheCapacity) {
  state.patientName = std::string(40, 'N');
  const std::string head(240, 'A');
  ShortText reply = finished(head + "| AND |");
  EXPECT_EQ(reply.length(), 255);
  EXPECT_EQ(reply, head + std::string(15, 'N'));

  // A marker cut off with the text is simply gone.
  random.byDefault(1);
  state.matchedKeyword = " MY ";
  EXPECT_EQ(finished(std::string(250, 'B') + "|^\\|").length(), 255);

  // A reply already at 255 characters that ends TO I? keeps its first 255.
  EXPECT_EQ(finished(std::string(250, 'C') + "TO I?"), std::string(250, 'C') + "TO ME");

  EXPECT_EQ(finished(std::string(255, '\xe9')), std::string(255, '\xe9'));
  EXPECT_EQ(finished(std::string(255, ' ')), std::string(255, ' '));
}

}  // namespace
}  // namespace zorva
