/*
 * Checks how runs of words in capitals are read: whether a verb opens or closes them, whether a
 * subject takes plain verbs, and how a phrase or an ING form is reduced to its plain verb. The
 * tests feed lists of inputs to one function after another and share no state, so a new case is
 * just one more entry. Many entries come in near pairs, alike in spelling but opposite in answer,
 * and a change to the rules has to keep both halves.
 */
#include "text/verb_forms.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

TEST(VerbFormsTest, WhatFollowsASubjectBeginsWithAVerbOrNot) {
  // Words such as REALLY and NEVER don't settle the answer: LISTENS after them does, while STILL
  // or LATELY alone gives false. A final S is no proof either, as LISTENS passes but BOSS and
  // YEARS AGO do not.
  struct Case {
    const char* words;
    bool verb;
  } cases[] = {
      {" IS ALWAYS LATE", true},     {" NEVER CALLS ME", true},  {" DOESN'T CARE", true},
      {" YELLED AT ME", true},       {" LEFT US", true},         {" FIGHT ALL THE TIME", true},
      {" REALLY NEVER LISTENS", true}, {" MUCH LATELY", false},  {" LAST WEEK", false},
      {" AT CHRISTMAS", false},      {" YEARS AGO", false},      {" THIS MORNING", false},
      {" BOSS", false},              {" LATELY", false},         {"", false},
      {" HIS HOUSE", false},         {" STILL", false},          {" ELSE KNOWS", true},
  };
  // All rows share this one check, so the words are printed to tell which row failed.
  for (const Case& c : cases) EXPECT_EQ(beginsWithVerb(c.words), c.verb) << c.words;
}

// After MY KIDS any plain verb may follow, known or not.
TEST(VerbFormsTest, AfterAPluralSubjectAnyWordButAFewReadsAsAVerb) {
  struct Case {
    const char* words;
    bool verb;
  } cases[] = {
      {" DRIVE ME CRAZY", true}, {" NEVER INVITE ME", true}, {" AT CHRISTMAS", false},
      {" TOO", false},           {" LAST YEAR", false},      {" PLAYING OUTSIDE", false},
      {" 2 YEARS AGO", false},   {" AND I", false},
  };
  for (const Case& c : cases) EXPECT_EQ(beginsWithVerb(c.words, true), c.verb) << c.words;
  EXPECT_TRUE(takesPlainVerbs("KIDS"));
  EXPECT_TRUE(takesPlainVerbs("CHILDREN"));
  EXPECT_TRUE(takesPlainVerbs("I"));
  EXPECT_FALSE(takesPlainVerbs("BOSS"));
  EXPECT_FALSE(takesPlainVerbs("SISTER"));
}

// The fallback echo of a group whose key is the subject goes on from it.
TEST(VerbFormsTest, AFallbackEchoBeginsAsAPredicateOrNot) {
  for (const char* predicate : {" IS ON MY MIND ", " ARE ON MY MIND ", " HURTS ", " GOT INVOLVED ", " WON'T STOP "})
    EXPECT_TRUE(beginsAsPredicate(predicate)) << predicate;
  // DO and LIKE are verbs but in the plain form, which doesn't carry on from a singular key. VISIT
  // has IS inside it, so only whole words may count.
  for (const char* other : {" DO IT ", " LIKE THIS ", " VISIT ", " SITUATION ", " ", ""})
    EXPECT_FALSE(beginsAsPredicate(other)) << other;
}

TEST(VerbFormsTest, AKeyEndsInAVerbOrInItsSubject) {
  struct Case {
    // THINKS and PARENTS both end in S, yet only the first is a verb. HES has to count as HE'S
    // typed without its apostrophe.
    const char* key;
    bool verb;
  } cases[] = {
      {" MY DREAM IS ", true},      {" MY SISTER USED TO ", true}, {" HES ", true},
      {" MY LIFE'S ", true},        {" MY SISTER DIED ", true},    {" MY DAD LEFT ", true},
      {" THE DOCTOR SAYS ", true},  {" HE THINKS ", true},         {" MY PARENTS ", false},
      {" MY BEST FRIENDS ", false}, {" MY SISTER ", false},        {" MY WORK ", false},
      {" NEIGHBOURS ", false},      {" ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(endsInVerb(c.key), c.verb) << c.key;
}

// What stands after TO reads from its plain verb on.
TEST(VerbFormsTest, WordsAfterToBeginWithAPlainVerb) {
  struct Case {
    const char* words;
    const char* plain;
  } cases[] = {
      {"WANTED TO QUIT", "QUIT"},
      {"WANT TO QUIT SMOKING", "QUIT SMOKING"},
      {"ALMOST QUIT", "QUIT"},
      {"NEARLY QUIT MY", "QUIT MY"},
      {"THINKING OF QUITTING", "QUIT"},
      {"THINKING ABOUT QUITTING MY JOB", "QUIT MY JOB"},
      {"FEEL LIKE GIVING UP", "GIVE UP"},
      {"TRYING TO STOP", "STOP"},
      {"QUIT MY", "QUIT MY"},
      {"DROP OUT OF", "DROP OUT OF"},
      {"START OVER", "START OVER"},
      {"HIM", "HIM"},
      {"SOMETHING", "SOMETHING"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plainVerbPhrase(c.words), c.plain) << c.words;
}

TEST(VerbFormsTest, AVerbInIngHasItsPlainForm) {
  struct Case {
    // Dropping ING is only the start: QUITTING also loses its doubled T, CALLING keeps both Ls,
    // and MOVING gets an E back. KING, BRING and MORNING must come through whole, since their ING
    // is no ending.
    const char* ing;
    const char* plain;
  } cases[] = {
      {"QUITTING", "QUIT"},   {"STOPPING", "STOP"},   {"CALLING", "CALL"},   {"KISSING", "KISS"},
      {"MOVING", "MOVE"},     {"GIVING", "GIVE"},     {"MAKING", "MAKE"},    {"USING", "USE"},
      {"WRITING", "WRITE"},   {"DANCING", "DANCE"},   {"CHANGING", "CHANGE"}, {"JUDGING", "JUDGE"},
      {"ARGUING", "ARGUE"},   {"NURSING", "NURSE"},   {"DYING", "DIE"},      {"LYING", "LIE"},
      {"TRYING", "TRY"},      {"PLAYING", "PLAY"},    {"FIXING", "FIX"},     {"SHOWING", "SHOW"},
      {"WORKING", "WORK"},    {"EATING", "EAT"},      {"SLEEPING", "SLEEP"}, {"LEAVING", "LEAVE"},
      {"VISITING", "VISIT"},  {"OPENING", "OPEN"},    {"GOING", "GO"},       {"SEEING", "SEE"},
      {"SINGING", "SING"},    {"HANGING", "HANG"},    {"BRING", "BRING"},    {"KING", "KING"},
      {"MORNING", "MORNING"}, {"NOTHING", "NOTHING"}, {"QUIT", "QUIT"},
  };
  for (const Case& c : cases) EXPECT_EQ(plainFormOf(c.ing), c.plain) << c.ing;
}

}  // namespace
}  // namespace zorva
