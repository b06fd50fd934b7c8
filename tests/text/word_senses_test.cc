#include "text/word_senses.h"

#include <gtest/gtest.h>

#include "common/short_text.h"

namespace zorva {
namespace {

TEST(WordSensesTest, SettlesWordsByTheirNeighboursBeforeTheTable) {
  struct Case {
    const char* text;
    const char* wordBefore;
    const char* expected;
  } cases[] = {
      {" I I AM ", "", " I AM "},
      {" I  I ", "", " I  "},     // the I goes with the one space before it
      {" I AM ", "I", " I AM "},  // the key's I is not the text's to drop
      {" 4 AM ", "", " 4 am "},
      {" 10PM OR 7 AM ", "", " 10PM OR 7 am "},
      {" AM ", "FOUR", " am "},
      {" O'CLOCK AM ", "", " O'CLOCK am "},
      {" SO AM I ", "", " SO AM I "},
      {" MY ID ", "", " MY id "},
      {" ID CARD ", "", " id CARD "},
      {" ID LIKE ", "", " ID LIKE "},
      {" ILL ", "FELT", " ill "},
      {" ILL HEALTH ", "", " ill HEALTH "},
      {" ILL GO ", "", " ILL GO "},
      {" I NEVER WAS ", "", " I NEVER were "},
      {" NEVER WAS ", "I", " NEVER were "},
      {" I HONESTLY WAS ", "", " I HONESTLY were "},
      {" HE NEVER WAS ", "", " HE NEVER WAS "},
      {" YOU REALLY WERE ", "", " YOU REALLY was "},
      {" I WAS ", "", " I WAS "},  // right after I the table knows it
      {" HE AIN'T ", "", " HE isn't "},
      {" AIN'T HERE ", "MOTHER", " isn't HERE "},
      {" AIN'T ", "", " isn't "},
      {" HE AINT GOT ", "", " HE hasn't GOT "},
      {" THEY AIN'T BEEN ", "", " THEY haven't BEEN "},
      {" MY PARENTS AINT DONE ", "", " MY PARENTS haven't DONE "},
      {" THEY AIN'T ", "", " THEY AIN'T "},
      {" AIN'T ", "PARENTS", " AIN'T "},
      {" MY BOSS AIN'T ", "", " MY BOSS isn't "},  // SS and 'S are not plurals
      {" MUM'S AIN'T ", "", " MUM'S isn't "},
      {" THIS AIN'T ", "", " THIS isn't "},
      {" MOVED TO THE US ", "", " MOVED TO THE us "},
      {" US ", "ASKED", " US "},
      {" MORE ABOUT YOURSELF ", "I WANT TO KNOW", " MORE ABOUT me "},
      {" WE TALK ABOUT YOURSELF ", "", " WE TALK ABOUT me "},
      {" I SAID YOU TALK ABOUT YOURSELF ", "", " I SAID YOU TALK ABOUT YOURSELF "},  // YOU is nearer
      {" ABOUT YOURSELF ", "TELL ME", " ABOUT YOURSELF "},  // no subject in sight
      {" YOURSELF ", "I LOVE", " YOURSELF "},             // no preposition
      {" I JUST WASN'T READY ", "", " I JUST weren't READY "},
      {" JUST WASNT ", "I", " JUST weren't "},
      {" YOU REALLY WEREN'T ", "", " YOU REALLY wasn't "},
      {" HE JUST WASN'T ", "", " HE JUST WASN'T "},
      {" WAS HAPPY ", "I NEVER", " were HAPPY "},  // two words back into the key
      // A second negative reads as its positive.
      {" NOBODY HERE ", "I DONT KNOW", " anybody HERE "},
      {" NOTHING LEFT ", "I DON'T HAVE", " anything LEFT "},
      {" GOT NOBODY ", "I AINT", " GOT anybody "},
      {" I DON'T WANT NOTHING ", "", " I DON'T WANT anything "},
      {" I NEVER SAID NOTHING ", "", " I NEVER SAID anything "},
      {" I CAN'T GO NOWHERE ", "", " I CAN'T GO anywhere "},
      {" IT IS NOT NOTHING ", "", " IT IS NOT NOTHING "},   // not nothing is something
      {" NOT THAT NOBODY CARES ", "", " NOT THAT NOBODY CARES "},  // THAT is no verb
      {" NOBODY CARES ", "", " NOBODY CARES "},
      {" i  never was ", "", " i  never were "},  // read in any case, spacing kept
      {"", "", ""},
  };
  for (const Case& c : cases) {
    ShortText text(c.text);
    settleWordSenses(text, c.wordBefore);
    EXPECT_EQ(text, c.expected) << '"' << c.text << "\" after \"" << c.wordBefore << '"';
  }
}

TEST(WordSensesTest, MendsWhatTheTableSwappedInTheWrongPerson) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {" me LOVE YOU ", " i LOVE YOU "},
      {" THINK me LOVE ", " THINK i LOVE "},
      {" HATE me SO ", " HATE me SO "},  // an object
      {" THAT me TO ", " THAT me TO "},
      {" THAT me aren't ", " THAT me aren't "},  // left to the grammar repair
      {" THAT me 2 ", " THAT me 2 "},
      {" THAT me SEEING ", " THAT me SEEING "},
      {" SAY me ", " SAY me "},                // at the end: an object
      {" HATE me LOVE ", " HATE me LOVE "},    // HATE opens no clause
      {" THINK ME LOVE ", " THINK ME LOVE "},  // the patient's own ME is not the table's
      {" WHAT you're ", " WHAT you are "},
      {" WHAT i'd ", " WHAT i would "},
      {" you're HAPPY ", " you're HAPPY "},  // only the last word
      {" WHAT YOU'RE ", " WHAT YOU'RE "},
      {"", ""},
  };
  for (const Case& c : cases) {
    ShortText text(c.text);
    mendSwappedPersons(text);
    EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
  }
}

TEST(WordSensesTest, KeepsTheCapacity) {
  ShortText text(12, " I NEVER WAS");
  settleWordSenses(text);
  EXPECT_EQ(text, " I NEVER wer");
  EXPECT_EQ(text.capacity(), 12);
}

}  // namespace
}  // namespace zorva
