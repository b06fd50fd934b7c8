/*
 * Pins the wording and size of the twelve phrase families. kDraws forces single draws through
 * chooseRemark and compares the whole text, while kFamilies drives checks over every entry: the
 * count, the lead characters, the capitals and the marks. A last test composes all entries with a
 * long name and word to find the longest remark. The sizes stand in both tables, so adding or
 * removing a phrase means changing both, along with any draws that shift.
 */
#include "remarks/remark_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_random.h"

namespace zorva {
namespace {

using Phrases = std::span<const RemarkEntry> (*)();

// One row for each phrase function. The name is used in failure messages and also as the result of
// the search for the longest remark.
struct Family {
  const char* name;
  Phrases phrases;
  // The exact number of entries, which is also the bound of the random draw, so a changed count
  // alters which phrase a given draw picks.
  int entries;
  // True permits the [word] mark but does not demand it in each entry; goodbye entry 27, for
  // example, has none. False forbids it throughout the family.
  bool usesWord;
};

const Family kFamilies[] = {
    {"blank", blankRemarkPhrases, 51, false},
    {"repeat", repeatRemarkPhrases, 42, false},
    {"too short", tooShortRemarkPhrases, 47, false},
    {"too long", tooLongRemarkPhrases, 24, false},
    {"bad English", badEnglishRemarkPhrases, 45, false},
    {"long talk", longTalkRemarkPhrases, 16, false},
    {"manners warning", mannersWarningPhrases, 26, false},
    {"name prompt", namePromptPhrases, 34, false},
    {"greeting", greetingPhrases, 54, true},
    {"quit question", quitQuestionPhrases, 38, false},
    {"goodbye", goodbyePhrases, 43, true},
    {"manners farewell", mannersFarewellPhrases, 22, true},
};

// One forced draw and the full text it must give. The draw counts from 0 and the comments in the
// table count from 1, so draw 5 of the blank family is its entry 6.
struct Draw {
  Phrases phrases;
  // Compared with the bound that chooseRemark passes to random(), not with the size of the span
  // directly.
  int entries;
  int draw;  // entry draw + 1
  const char* name;
  const char* word;
  std::string_view expected;
};

// Each family is sampled at draw 0 and at its last draw, so a phrase lost or added at either end
// shows up, and some rows in between catch a shift in the middle. The comparison is exact:
// spelling, punctuation and runs of spaces all count. In "80\xF8 CELSIUS" the space ends the hex
// escape; a hex digit straight after it would be read as part of the code.
const Draw kDraws[] = {
    // Blank line: entry 6 has no phrase; 25 and 31 have the same text.
    {blankRemarkPhrases, 51, 0, "DAN", "", " PLEASE WRITE SOMETHING, DAN"},
    {blankRemarkPhrases, 51, 5, "DAN", "", ""},
    {blankRemarkPhrases, 51, 12, "DAN", "", " DAN, I SUPPOSE YOU KNOW THIS IS A \"TWO-SIDED\" CONVERSATION"},
    {blankRemarkPhrases, 51, 24, "DAN", "", " HEY, TYPE SOMETHING SENSIBLE, WILL YOU?"},
    {blankRemarkPhrases, 51, 30, "DAN", "", " HEY, TYPE SOMETHING SENSIBLE, WILL YOU?"},
    {blankRemarkPhrases, 51, 50, "DAN", "", " I'M HERE, AND I WOULDN'T REALLY MIND IF YOU SPEAK TO ME, YOU KNOW"},
    // Repeated line.
    {repeatRemarkPhrases, 42, 0, "DAN", "", " DON'T REPEAT YOURSELF"},
    {repeatRemarkPhrases, 42, 4, "DAN", "", " THANKS, DAN, BUT I AM NOT DEAF"},
    {repeatRemarkPhrases, 42, 38, "MAXIMILIANUS", "", " MAXIMILIANUS... MUST YOU SAY THE SAME THING AGAIN?"},
    {repeatRemarkPhrases, 42, 41, "DAN", "", " I GOT IT. THERE IS NO NEED IN REPEATING YOURSELF"},
    // Line too short.
    {tooShortRemarkPhrases, 47, 0, "DAN", "", " I NEED MORE DATA"},
    {tooShortRemarkPhrases, 47, 15, "EVE", "", " HEY, EVE, I NEED MORE INFORMATION THAN THAT"},
    {tooShortRemarkPhrases, 47, 46, "DAN", "", " I WON'T PAY ATTENSION TO SUCH SHORT REPLIES"},
    // Line too long.
    {tooLongRemarkPhrases, 24, 0, "DAN", "", " YOU DON'T HAVE TO WRITE A STORY REPORT, PLEASE BE LESS DETAILED"},
    {tooLongRemarkPhrases, 24, 8, "DAN", "", " DAN, THIS TOO LONG A REPLY"},
    {tooLongRemarkPhrases, 24, 23, "DAN", "", " GOSH! YOU DON'T HAVE TO SAY SO MUCH!"},
    // Poor English: the name runs straight into "ISH".
    {badEnglishRemarkPhrases, 45, 0, "DAN", "", " PLEASE TYPE IN PROPER ENGLISH"},
    {badEnglishRemarkPhrases, 45, 17, "DAN", "", " I AM AFRAID I ONLY UNDERSTAND ENGLISH, NOT DANISH..."},
    {badEnglishRemarkPhrases, 45, 44, "DAN", "", " YOU THINK THAT TYPING LIKE THAT MAKES YOU COOL, DON'T YOU?"},
    // Long conversation: entry 15 holds the degree sign, code 248.
    {longTalkRemarkPhrases, 16, 0, "DAN", "",
     " THIS CONVERSATION IS LONG BY NOW, DO YOU THINK IT'S IMPROVING YOUR FEELING?"},
    {longTalkRemarkPhrases, 16, 1, "IAN", "",
     " HEY IAN, AREN'T YOU GETTING BOERD ALREADY? WE HAVE SPOKEN FOR QUITE A WHILE..."},
    {longTalkRemarkPhrases, 16, 14, "DAN", "",
     " WOW, THE CPU IS REACHING 80\xF8 CELSIUS... IT'S REALLY WORKING A FULL TIME JOB TO HELP ME "
     "ANSWER YOU PROPERLY..."},
    {longTalkRemarkPhrases, 16, 15, "DAN", "",
     " I USUALLY DON'T LIKE TO BE LONELY ON THE DISK, BUT ON THE OTHER HAND, WE DON'T NECESSARILY "
     "NEED TO HAVE SUCH LONG CONVERSATIONS, YOU KNOW..."},
    // Manners warnings.
    {mannersWarningPhrases, 26, 0, "DAN", "",
     " I REALLY RECOMMEND YOU NOT TO KEEP ON WITH THOSE TERRIBLE MANNERS"},
    {mannersWarningPhrases, 26, 3, "DAN", "",
     " DAN! IF YOU DON'T STOP THIS YOUR NONSENSE I MAY EVEN FORMAT YOUR DISK!"},
    {mannersWarningPhrases, 26, 25, "DAN", "",
     " STOP YOUR RUDENESS OR WE'LL JUST HAVE TO SAY GOODBYE TO EACH OTHER"},
    // Name prompts: 2 and 8 have the same text.
    {namePromptPhrases, 34, 0, "", "", "~ PLEASE ENTER YOUR FIRST NAME:"},
    {namePromptPhrases, 34, 1, "", "", "~ WHAT IS YOUR FIRST NAME:"},
    {namePromptPhrases, 34, 7, "", "", "~ WHAT IS YOUR FIRST NAME:"},
    {namePromptPhrases, 34, 33, "", "", "~ BEFORE WE BEGIN PLEASE TELL ME YOUR NAME:"},
    // Greetings.
    {greetingPhrases, 54, 0, "DAN", "NOON",
     " HELLO DAN, I AM YOUR COMPUTERIZED PSYCHOLOGIST. PLEASE TELL ME YOUR PROBLEMS."},
    {greetingPhrases, 54, 1, "DAN", "EVENING", " NICE EVENING. I'M YOUR PSYCHOLOGIST. LET'S TALK ABOUT YOU."},
    {greetingPhrases, 54, 27, "DAN", "MONDAY MORNING",
     " HELLO AND NICE MONDAY MORNING. DAN, I'M YOUR CONSULTANT, TYPE ME YOUR TROUBLES."},
    {greetingPhrases, 54, 32, "EVE", "CHRISTMAS",
     " HI THERE EVE, HAPPY CHRISTMAS! I'M A PSYCHOLOGIST - TELL ME YOUR PROBLEMS."},
    {greetingPhrases, 54, 53, "DAN", "NOON",
     " HOW ARE YOU DOING TODAY DAN? I AM YOUR PSYCHOLOGIST ZORVA, AND I AM READY TO HELP YOU WITH "
     "YOUR TROUBLES."},
    // Quit questions.
    {quitQuestionPhrases, 38, 0, "DAN", "", " DAN, ARE YOU SURE YOU WANT TO LEAVE?"},
    {quitQuestionPhrases, 38, 32, "DAN", "", " PLEASE ACKNOWLEDGE YOUR EXIT BY PRESSING \"Q\""},
    {quitQuestionPhrases, 38, 37, "DAN", "", " YOU MAY NOW ACKNOWLEDGE YOUR EXIT"},
    // Goodbyes: entry 27 has the fixed words NICE DAY and no calendar word.
    {goodbyePhrases, 43, 0, "DAN", "NOON",
     " IT'S BEEN GOOD TALKING TO YOU. WHENEVER YOU FEEL A NEED TO TALK, STOP BY AGAIN."},
    {goodbyePhrases, 43, 1, "DAN", "NEW YEAR", " WELL, SEE YOU. GOODBYE, AND HAPPY NEW YEAR!"},
    {goodbyePhrases, 43, 26, "DAN", "EVENING",
     " IF YOU NEED TO LEAVE, I WON'T DENY YOU ANY LONGER. SO LONG! HAVE A NICE DAY!"},
    {goodbyePhrases, 43, 38, "DAN", "FRIDAY",
     " IT WASN'T BAD TALKING TO YOU, DAN, ENJOY THE REST OF THIS FRIDAY!"},
    {goodbyePhrases, 43, 42, "DAN", "NOON",
     " ALRIGHT, GOODBYE DAN! PLEASE COME FOR A CHAT SOON, I CERTAINLY ENJOYED TO KEEP YOU COMPANY! "
     "SO LONG FOR NOW!"},
    // Farewells for bad manners: entry 22 keeps its ten spaces.
    {mannersFarewellPhrases, 22, 0, "DAN", "NIGHT",
     " I AM VERY SORRY DAN, BUT WE CANNOT CONTINUE THE CONVERSATION IN THESE MANNERS. HAVE A GOOD "
     "NIGHT."},
    {mannersFarewellPhrases, 22, 6, "DAN", "NIGHT",
     " DAN, I AM AFRAID WE WILL HAVE TO CONTINUE THIS CONVERSATION AT ANOTHER TIME AS YOU ARE "
     "REALLY BEHAVING INAPPROPRIATELY. GOODBYE."},
    {mannersFarewellPhrases, 22, 21, "DAN", "NIGHT",
     " YOU DON'T SEEM TO BE ABLE TO TALK WITH ME LIKE A NORMAL CULTIVATED HUMAN BEING. I AM HEREBY "
     "REFERING YOU TO A GOOD PSYCHIATRIST HOTLINE: 1-919-INSANE.          COME BACK AFTER THE "
     "THERAPY."},
};

TEST(RemarkPhrasesTest, DrawPicksTheEntryWithNameAndWordSplicedIn) {
  for (const Draw& row : kDraws) {
    // A fresh source for each row keeps the list of draws down to the one made for that row.
    ScriptedRandom random;
    random.willDraw({row.draw});
    EXPECT_EQ(chooseRemark(row.phrases(), random, row.name, row.word), row.expected)
        << "draw " << row.draw << " of " << row.entries;
    // The text alone could match even if the draw ran over the wrong range. This also requires
    // exactly one draw, bounded by the family's size: "random(51)" for a blank line.
    EXPECT_EQ(random.draws(), std::vector<std::string>{"random(" + std::to_string(row.entries) + ")"})
        << row.expected;
  }
}

TEST(RemarkPhrasesTest, EveryFamilyHasItsCountAndItsMarks) {
  for (const Family& family : kFamilies) {
    const auto entries = family.phrases();
    EXPECT_EQ(static_cast<int>(entries.size()), family.entries) << family.name;
    // Name prompts open with "~ " and all other families with a space. The lead is part of the
    // phrase itself, as composeRemark does not add one.
    const std::string_view lead = family.phrases == namePromptPhrases ? "~ " : " ";
    int number = 0;
    for (const RemarkEntry& entry : entries) {
      ++number;
      // The name and word are in capitals, so any small letter found below comes from the phrase,
      // including a mark that was not replaced.
      const ShortText text = composeRemark(entry, "DAN", "NOON");
      // Blank entry 6 is let off only while it is empty; given a phrase, it would go through the
      // checks like the rest. An empty entry anywhere else fails the lead check.
      if (text.empty() && family.phrases == blankRemarkPhrases && number == 6) continue;
      EXPECT_TRUE(text.view().starts_with(lead)) << family.name << " " << number << ": " << text;
      // As an unsigned char the degree sign is 248, which lies above 'z' and so passes as no small
      // letter.
      for (unsigned char c : text.view()) {
        EXPECT_FALSE(c >= 'a' && c <= 'z') << family.name << " " << number << ": " << text;
      }
      // Every bracket opened a mark: none is left over for the screen.
      EXPECT_EQ(text.view().find('['), std::string_view::npos) << family.name << " " << number << ": " << text;
      // Looks at the raw entry, because once composed the text no longer shows whether NOON came
      // from a mark or was written out.
      const bool hasWord = std::string_view(entry.text).find("[word]") != std::string_view::npos;
      EXPECT_TRUE(family.usesWord || !hasWord) << family.name << " " << number << " has a word";
    }
  }
}

TEST(RemarkPhrasesTest, LongestRemarkFitsThreeRowsUncut) {
  // A 12-letter name and the longest calendar word.
  const ShortText name = "MAXIMILIANUS";
  // Entries are measured after composing, since the marks have other lengths than what replaces
  // them. Each [name] takes 6 characters and becomes 12, and each [word] takes 6 and becomes 24,
  // so the longest raw entry need not give the longest remark.
  const ShortText word = "MARTIN LUTHER KING'S DAY";
  int longest = 0;
  const char* longestFamily = "";
  for (const Family& family : kFamilies) {
    for (const RemarkEntry& entry : family.phrases()) {
      const int length = composeRemark(entry, name, word).length();
      // The strict comparison keeps the first family in table order when two share the greatest
      // length.
      if (length > longest) {
        longest = length;
        longestFamily = family.name;
      }
    }
  }
  // A remark cut by composeRemark would measure 255, so 189 shows that none lost its end with this
  // name and word. The number is exact: shortening the longest phrase fails here just as adding a
  // longer one does, and then it has to be measured again.
  EXPECT_EQ(longest, 189);
  // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
  EXPECT_STREQ(longestFamily, "manners farewell");
}

}  // namespace
}  // namespace zorva
