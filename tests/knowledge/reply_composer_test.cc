#include "knowledge/reply_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "knowledge/care_search.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/topic_memory.h"
#include "support/kb_from_records.h"
#include "support/scripted_random.h"
#include "common/clock.h"
#include "text/line_screening.h"
#include "text/pronoun_swap.h"
#include "text/reply_finish.h"
#include "text/turn_lines.h"

namespace zorva {
namespace {

using Draws = std::vector<std::string>;
using Kind = ReplySource::Kind;

// The screened form of a full line as the turn loop builds it: the marks
// . , ! ? | : " ; become spaces, trailing spaces go, one space each side.
ShortText screenedLine(std::string_view fullLine) {
  std::string clean(fullLine.substr(1));
  for (char& c : clean)
    if (std::string_view(".,!?|:\";").find(c) != std::string_view::npos) c = ' ';
  clean.erase(clean.find_last_not_of(' ') + 1);
  return ShortText(" " + clean + " ");
}

class ReplyComposerTest : public ::testing::Test {
 protected:
  ReplyComposerTest() {
    // The first swap of a run builds its tables with draws of its own; take
    // them here so that each test sees only the composition's draws.
    ScriptedRandom warmUp;
    warmUp.byDefault(0);
    ShortText text(" WARM UP ");
    swapPronouns(text, tables, warmUp);
  }

  // Sets fullLine and patientLine as for a typed line and answers it.
  void compose(std::string_view fullLine) {
    lines.fullLine = fullLine;
    lines.patientLine = screenedLine(fullLine);
    answer(lines.patientLine);
  }

  // Answers line as the turn loop does, keeping what the composition gives.
  void answer(const ShortText& line) {
    reply = composeReply(line, memoryMode == 'R', lines, kb, topics, tables, random);
    replyCount = reply.replyCount;
    memoryMode = reply.memoryMode;
  }

  KnowledgeBase kb = kbFromRecords({
      "K I AM", "R WHY ARE YOU *?", "M YOURSELF",                              // 1
      "K MOTHER", "R TELL ME MORE ABOUT YOUR MOTHER.", "R WHO ELSE IN YOUR FAMILY _?",
      "R DOES SHE * AND *?",                                                   // 2
      "K I FEEL", "R DO YOU OFTEN FEEL *?", "R IS * WHAT YOU FEEL NOW?", "R DID YOU FEEL * ?",  // 3
      "K BECAUSE", "R IS THAT THE REAL REASON?", "S REASONS",                 // 4
      "P",
      "K Klast", "R PLEASE GO ON.", "R YOU SAY *?", "M THAT",                  // 5, the fallback
  });
  TurnLines lines;
  TopicMemory topics;
  SwapTables tables;
  ShortText memoryLine{255};
  ScriptedRandom random;
  ComposedReply reply;
  std::int16_t replyCount = 0;
  char memoryMode = 0;
};

TEST_F(ReplyComposerTest, EchoAndFallbackEcho) {
  struct Case {
    const char* fullLine;
    int reply;  // the answer to random(replyCount)
    const char* expected;
    bool fromLine = true;  // the echo took words of the line, not the fallback echo
  };
  const Case cases[] = {
      // A template without markers comes back exactly as stored.
      {" MY MOTHER ", 0, " TELL ME MORE ABOUT YOUR MOTHER. ", false},
      {" I AM SAD ", 0, " WHY ARE YOU SAD ? "},
      {" I AM SAD ABOUT MY JOB ", 0, " WHY ARE YOU SAD ABOUT YOUR JOB ? "},
      // Nothing after the key: the group's fallback echo, swapped like an echo.
      {" I AM ", 0, " WHY ARE YOU MYSELF ? ", false},
      // ... and nothing at all when the group has none.
      {" I FEEL ", 0, " DO YOU OFTEN FEEL? ", false},
      // A conjunction or a punctuation mark right after the key.
      {" I AM AND YOU ARE ", 0, " WHY ARE YOU MYSELF ? ", false},
      {" I AM, TOLD.  ", 0, " WHY ARE YOU MYSELF ? ", false},
      {" I AM!  ", 0, " WHY ARE YOU MYSELF ? ", false},
      // The echo ends at the first clause mark or conjunction.
      {" I AM SAD, BUT OK.  ", 0, " WHY ARE YOU SAD ? "},
      {" I AM TIRED AND SAD, REALLY.  ", 0, " WHY ARE YOU TIRED? "},
      {" I AM TIRED. EVEN THOUGH  ", 0, " WHY ARE YOU TIRED ? "},
      {" I AM SAD IF ALONE ", 0, " WHY ARE YOU SAD? "},
      {" I AM SAD IN ADDITION TO IT ", 0, " WHY ARE YOU SAD? "},
      {" I AM SAD IN ADDITIONS ", 0, " WHY ARE YOU SAD IN ADDITIONS ? "},
      // A conjunction counts only as a whole word.
      {" I AM ANDY'S BUTLER, EVENTUALLY  ", 0, " WHY ARE YOU ANDY'S BUTLER ? "},
      {" I AM IFFY THOUGHTFUL ", 0, " WHY ARE YOU IFFY THOUGHTFUL ? "},
      // "_" keeps the first word of the swapped echo.
      {" MY MOTHER KNOWS MY SECRETS ", 1, " WHO ELSE IN YOUR FAMILY KNOWS? "},
      {" MY MOTHER ", 1, " WHO ELSE IN YOUR FAMILY? ", false},
      // Only the first "*" is resolved; a letter after the echo gets a space.
      {" MY MOTHER HATES ME ", 2, " DOES SHE HATES YOU  AND *? "},
      {" I FEEL SAD IF ALONE ", 1, " IS SAD WHAT YOU FEEL NOW? "},
      {" I FEEL ", 1, " IS WHAT YOU FEEL NOW? ", false},
      // The space after the marker goes: the echo brings its own.
      {" I FEEL SAD ", 2, " DID YOU FEEL SAD ? "},
      {" I FEEL ", 2, " DID YOU FEEL? ", false},
      // The fallback key never stands in the line: its fallback echo serves.
      {" HELLO THERE ", 1, " YOU SAY THAT ? ", false},
      // A key right after a comma still echoes what follows it.
      {" WELL, I AM SAD ", 0, " WHY ARE YOU SAD ? "},
      // The key does not stand in the full line as it stood in the screened
      // line: the echo is empty and the fallback echo serves.
      {" NOTE:I AM SAD ", 0, " WHY ARE YOU MYSELF ? ", false},
      {" \"I AM SAD\" ", 0, " WHY ARE YOU MYSELF ? ", false},
  };
  random.byDefault(0, 0.5);  // no previous-line chance
  for (const Case& c : cases) {
    random.willDraw({c.reply});
    compose(c.fullLine);
    EXPECT_EQ(reply.text, c.expected) << c.fullLine;
    EXPECT_EQ(reply.source.echoesLine, c.fromLine) << c.fullLine;
    EXPECT_FALSE(reply.source.namesKey) << c.fullLine;
  }
}

TEST_F(ReplyComposerTest, MarkerAtTheVeryEndIsDroppedWithNothingInserted) {
  kb.replyList[0].text = " WHY ARE YOU *";
  random.willDrawReal({0.5});
  random.willDraw({0});
  compose(" I AM SAD ");
  EXPECT_EQ(reply.text, " WHY ARE YOU");
}

TEST_F(ReplyComposerTest, OutputsAndReplySource) {
  random.willDrawReal({0.5});
  random.willDraw({2});
  compose(" MY MOTHER HATES ME ");
  EXPECT_EQ(replyCount, 3);
  EXPECT_EQ(memoryMode, 1);
  EXPECT_EQ(reply.source.kind, Kind::Key);
  EXPECT_EQ(reply.source.keyText, " MOTHER ");
  EXPECT_EQ(reply.source.group, 2);
  EXPECT_EQ(reply.source.replyNumber, 3);

  // A template that names the key says so.
  kb.replyList[0].text = " SO \\ *. ";
  random.willDrawReal({0.5});
  random.willDraw({0});
  compose(" I AM SAD ");
  EXPECT_TRUE(reply.source.namesKey);
  EXPECT_TRUE(reply.source.echoesLine);

  // The fallback group stands after P: not memorable.
  random.willDrawReal({0.5, 0.5});
  random.willDraw({0});
  compose(" HELLO ");
  EXPECT_EQ(reply.text, " PLEASE GO ON. ");
  EXPECT_EQ(replyCount, 2);
  EXPECT_EQ(memoryMode, 0);
  EXPECT_TRUE(reply.match.fallback);
  EXPECT_EQ(reply.source.kind, Kind::Fallback);
  EXPECT_EQ(reply.source.group, 5);
  EXPECT_EQ(reply.source.replyNumber, 1);
}

TEST_F(ReplyComposerTest, PreviousLineChanceOnTheFirstTurnDrawsButIsNotTaken) {
  struct Case {
    const char* fullLine;
    std::vector<double> reals;
    Draws draws;
    const char* key;
  };
  const Case cases[] = {
      {" HELLO ", {0.1}, {"real", "random(2)"}, " Klast "},               // r1 < 0.4: taken
      {" HELLO ", {0.5, 0.005}, {"real", "real", "random(2)"}, " Klast "},  // r1 fails, r2 < 0.01
      {" I AM SAD ", {0.005}, {"real", "random(1)"}, " I AM "},           // a single reply is drawn for too
  };
  for (const Case& c : cases) {
    random.forgetDraws();
    for (double real : c.reals) random.willDrawReal({real});
    random.willDraw({0});
    compose(c.fullLine);
    EXPECT_EQ(random.draws(), c.draws) << c.fullLine;
    EXPECT_TRUE(random.scriptUsedUp()) << c.fullLine;
    EXPECT_NE(reply.source.kind, Kind::Previous) << c.fullLine;
    EXPECT_EQ(reply.source.keyText, c.key) << c.fullLine;
  }
}

TEST_F(ReplyComposerTest, PreviousLineChanceAnswersThePreviousLine) {
  lines.previousLine = " I AM LONELY ";
  random.willDrawReal({0.3});  // after the fallback: taken below 0.4
  random.willDraw({0});
  compose(" HELLO THERE ");
  EXPECT_EQ(random.draws(), (Draws{"real", "random(1)"}));
  EXPECT_EQ(reply.text, " WHY ARE YOU LONELY ? ");
  EXPECT_EQ(reply.match.keyword, " I AM ");
  EXPECT_FALSE(reply.match.fallback);
  EXPECT_EQ(reply.match.fallbackEcho, " YOURSELF ");
  EXPECT_EQ(replyCount, 1);
  EXPECT_EQ(reply.source.kind, Kind::Previous);
  EXPECT_EQ(lines.fullLine, " HELLO THERE ");
}

TEST_F(ReplyComposerTest, DrawsInOrderWithTopicsOnBothSearches) {
  lines.previousLine = " BECAUSE IT IS LATE ";
  random.willDraw({0});        // remember the topic of the present line
  random.willDrawReal({0.009});  // one real for a key other than the fallback: taken
  random.willDraw({0, 0});     // the topic of the previous line, the reply
  compose(" BECAUSE I SAID SO ");
  EXPECT_EQ(random.draws(), (Draws{"random(5)", "real", "random(5)", "random(1)"}));
  EXPECT_EQ(topics.slots[0], 4);
  EXPECT_EQ(reply.source.kind, Kind::Previous);
}

TEST_F(ReplyComposerTest, FirstSwapOfTheRunDrawsAfterTheReplyChoice) {
  TurnLines freshLines;
  freshLines.fullLine = " I AM SAD ";
  TopicMemory freshTopics;
  SwapTables freshTables;
  ScriptedRandom draws;
  draws.willDrawReal({0.5});
  draws.byDefault(0);
  const ComposedReply fresh = composeReply(" I AM SAD ", false, freshLines, kb, freshTopics, freshTables, draws);
  ASSERT_GE(draws.draws().size(), 3u);
  EXPECT_EQ(draws.draws()[0], "real");
  EXPECT_EQ(draws.draws()[1], "random(1)");
  EXPECT_EQ(draws.draws()[2], "reseed");
  EXPECT_EQ(fresh.text, " WHY ARE YOU SAD ? ");
}

TEST_F(ReplyComposerTest, RepeatedCallsSeeTheSameLineAndLeaveFullLineAlone) {
  const char* fullLine = " I AM SAD, VERY SAD.  ";
  for (int call = 1; call <= 2; ++call) {
    random.willDrawReal({0.5});
    random.willDraw({0});
    compose(fullLine);
    EXPECT_EQ(reply.text, " WHY ARE YOU SAD ? ") << call;
    EXPECT_EQ(lines.fullLine, fullLine) << call;
  }
}

TEST_F(ReplyComposerTest, MemoryModeEchoesTheMemorisedLine) {
  lines.fullLine = " NOTHING MUCH ";
  memoryLine = " I AM LONELY ";

  memoryMode = 'R';
  random.willDrawReal({0.5});
  random.willDraw({0});
  answer(memoryLine);
  EXPECT_EQ(reply.text, " WHY ARE YOU LONELY ? ");
  EXPECT_EQ(memoryMode, 1);
  EXPECT_EQ(reply.source.kind, Kind::Memory);
  EXPECT_EQ(lines.fullLine, " NOTHING MUCH ");

  // Any other mode cuts the echo from fullLine, where this key is not.
  random.willDrawReal({0.5});
  random.willDraw({0});
  answer(memoryLine);
  EXPECT_EQ(reply.text, " WHY ARE YOU MYSELF ? ");
  EXPECT_EQ(reply.source.kind, Kind::Key);
}

// A care or follow-up key answers the line itself: no chance of answering
// the previous line is drawn, only the reply choice; the echo comes from
// fullLine, and a follow-up group that stands in for a line with no key has
// no keyword to echo after.
TEST_F(ReplyComposerTest, CareRepliesAnswerTheLineItself) {
  kb = kbFromRecords({"K WANT TO DIE", "C", "R PLEASE CALL A CRISIS LINE.", "R YOU SAY *.", "M IT", "K NO", "F",
                      "R THAT IS ALL RIGHT.", "R YOU SAY *?", "M SO", "K Klast", "R GO ON."});
  lines.previousLine = " MY MOTHER ";
  lines.fullLine = " I WANT TO DIE TONIGHT ";
  random.willDraw({1});
  reply = composeCareReply(findCareKey(" I WANT TO DIE TONIGHT ", kb, false), lines, kb, tables, random);
  EXPECT_EQ(reply.text, " YOU SAY TONIGHT . ");
  EXPECT_EQ(reply.source.kind, Kind::Care);
  EXPECT_EQ(reply.source.keyText, " WANT TO DIE ");
  EXPECT_EQ(reply.source.replyNumber, 2);
  EXPECT_FALSE(reply.match.fallback);
  EXPECT_EQ(random.draws(), (Draws{"random(2)"}));

  lines.fullLine = " NO, NOT YET ";
  random.willDraw({1});
  reply = composeCareReply(findCareKey(" NO  NOT YET ", kb, true), lines, kb, tables, random);
  EXPECT_EQ(reply.source.kind, Kind::FollowUp);
  EXPECT_EQ(reply.text, " YOU SAY SO ? ");  // a clause mark right after the key

  lines.fullLine = " WHATEVER ";
  random.willDraw({1});
  reply = composeCareReply(findCareKey(" WHATEVER ", kb, true), lines, kb, tables, random);
  EXPECT_EQ(reply.source.kind, Kind::FollowUpGroup);
  EXPECT_EQ(reply.match.keyword, " ");
  EXPECT_EQ(reply.text, " YOU SAY SO ? ");
}

// Typed lines, tidied as the turn loop tidies them, answered by keys whose
// templates show the swapped and repaired echo.
class EchoEnglishTest : public ReplyComposerTest {
 protected:
  EchoEnglishTest() {
    kb = kbFromRecords({
        "K PEOPLE", "R PEOPLE *?",          //
        "K I AM", "R YOU ARE *.",           //
        "K MY MOTHER", "R YOUR MOTHER *?",  //
        "K MY PARENTS", "R YOUR PARENTS *?",
        "K I FEEL", "R YOU FEEL *?", "M THAT WAY",
        "K I THINK", "R YOU THINK *?",  //
        "K I HATE", "R YOU HATE *?",    //
        "K TODAY", "R YOU SAY *.",      //
        "K Klast", "R GO ON.",
    });
    random.byDefault(0, 0.5);  // the first reply, no previous-line chance
  }

  ShortText replyTo(std::string_view typed, int style) {
    lines.rawLine = {};
    std::copy(typed.begin(), typed.end(), lines.rawLine.begin());
    prepareRawLine(lines.rawLine);
    EXPECT_FALSE(buildTurnLines(lines));
    buildPronounTable(style, tables.pronouns);
    reply = composeReply(lines.patientLine, false, lines, kb, topics, tables, random);
    return reply.text;
  }
};

TEST_F(EchoEnglishTest, EchoesReadAsEnglish) {
  struct Case {
    const char* typed;
    int style;
    const char* expected;
  };
  const Case cases[] = {
      // WAS and WERE change only with their own person.
      {"today he was kind", 1, " YOU SAY HE WAS KIND . "},
      {"today she was tired", 1, " YOU SAY SHE WAS TIRED . "},
      {"today they were angry at me", 1, " YOU SAY THEY WERE ANGRY AT YOU . "},
      {"today there was a fire", 1, " YOU SAY THERE WAS A FIRE . "},
      {"today my friends were kind", 1, " YOU SAY YOUR FRIENDS WERE KIND . "},
      {"today i was scared", 1, " YOU SAY YOU WERE SCARED . "},
      {"today you were kind to me", 1, " YOU SAY I WAS KIND TO YOU . "},
      {"today were you there", 1, " YOU SAY WAS I THERE . "},
      {"today was i wrong", 1, " YOU SAY WERE YOU WRONG . "},
      {"today i wished i were you", 1, " YOU SAY YOU WISHED YOU WERE ME . "},
      {"today i really was scared", 1, " YOU SAY YOU REALLY WERE SCARED . "},
      {"today you never were kind", 1, " YOU SAY I NEVER WAS KIND . "},
      // AM after a number or a clock word is the time of day.
      {"today i woke at 3 am", 1, " YOU SAY YOU WOKE AT THREE AM . "},
      {"today i woke at four am", 1, " YOU SAY YOU WOKE AT FOUR AM . "},
      {"today am i mad", 1, " YOU SAY ARE YOU MAD . "},
      // IM, IVE, ID and ILL typed without their apostrophe.
      {"today my boss thinks im lazy", 1, " YOU SAY YOUR BOSS THINKS YOU'RE LAZY . "},
      {"today my boss thinks im lazy", 2, " YOU SAY YOUR BOSS THINKS YOU ARE LAZY . "},
      {"today ive lost my job", 2, " YOU SAY YOU HAVE LOST YOUR JOB . "},
      {"today id rather stay home", 1, " YOU SAY YOU WOULD RATHER STAY HOME . "},
      {"today ill try again", 2, " YOU SAY YOU'LL TRY AGAIN . "},
      {"today they lost my id card", 1, " YOU SAY THEY LOST YOUR ID CARD . "},
      {"my mother is ill", 1, " YOUR MOTHER IS ILL ? "},
      {"my mother felt ill", 2, " YOUR MOTHER FELT ILL ? "},
      {"i feel ill", 1, " YOU FEEL ILL ? "},  // the key's last word stands before the echo
      // The swap's own doubled YOU stays; the patient's doubled I goes.
      {"today my teacher told me i was lazy", 1, " YOU SAY YOUR TEACHER TOLD YOU YOU WERE LAZY . "},
      {"people say you told me i was stupid", 1, " PEOPLE SAY I TOLD YOU YOU WERE STUPID ? "},
      {"today i i lost it", 1, " YOU SAY YOU LOST IT . "},
      // YOU opening a clause is its subject; YOU after a verb its object.
      {"i think you hate me", 1, " YOU THINK I HATE YOU ? "},
      {"today you never listen", 1, " YOU SAY I NEVER LISTEN . "},
      {"i hate you so much", 1, " YOU HATE ME SO MUCH ? "},
      {"i hate you", 1, " YOU HATE ME ? "},
      // A contraction ending the clause is spelled out.
      {"i am what i am", 2, " YOU ARE WHAT YOU ARE . "},
      {"i am what i am", 1, " YOU ARE WHAT YOU ARE . "},
      {"i am sure that you're", 1, " YOU ARE SURE THAT I AM . "},
      {"i am sure you're right", 2, " YOU ARE SURE I AM RIGHT . "},
      // AIN'T as its subject and the word after it have it.
      {"my mother ain't well", 1, " YOUR MOTHER ISN'T WELL ? "},
      {"today it aint fair", 1, " YOU SAY IT ISN'T FAIR . "},
      {"today i ain't got money", 1, " YOU SAY YOU HAVEN'T GOT MONEY . "},
      {"today my kids ain't here", 1, " YOU SAY YOUR KIDS AREN'T HERE . "},
      {"my parents ain't home", 1, " YOUR PARENTS AREN'T HOME ? "},
      {"today we ain't friends", 2, " YOU SAY YOU ARE NOT FRIENDS . "},
      {"today you ain't listening", 1, " YOU SAY I AM NOT LISTENING . "},
      // A key right after a comma or a full stop echoes what follows it.
      {"hi. i feel sad today", 1, " YOU FEEL SAD TODAY ? "},
      {"well, i feel lost", 1, " YOU FEEL LOST ? "},
      {"well, i feel", 1, " YOU FEEL THAT WAY ? "},
  };
  for (const Case& c : cases) EXPECT_EQ(replyTo(c.typed, c.style), c.expected) << c.typed << " style " << c.style;
}

// The patient's WE, US, OUR and OURS leave Zorva out, YOURSELF is Zorva as
// an object after the patient's I, and MY X is echoed with what follows it
// only where that is a verb: each reply as Zorva says it, its markers filled
// in and its spacing tidied.
class PersonEchoTest : public EchoEnglishTest {
 protected:
  PersonEchoTest() {
    kb = kbFromRecords({
        "K MY TEACHERS", "M ARE ON MY MIND", "R \\ *.",    //
        "K I WANT TO", "R WHY DO YOU WANT TO *?",            //
        "K NEVER", "R NEVER *?",                             //
        "K DO YOU", "R YOU ASK WHETHER I *.",                //
        "K HONESTLY", "R HONESTLY *?",                       //
        "K Klast", "R GO ON.",
    });
  }

  ShortText spokenReplyTo(std::string_view typed, int style) {
    ShortText spoken = tidySpacing(replyTo(typed, style));
    ShortText keyword = reply.match.keyword;
    const ShortText name("DAN");
    ShortText timeWord(255);
    finishReply(spoken, {name, keyword, timeWord}, tables, DateTime{2000, 6, 5, 1, 9, 0, 0, 0}, random);
    return spoken;
  }
};

TEST_F(PersonEchoTest, EchoesSpeakForZorvaToTheCharacter) {
  struct Case {
    const char* typed;
    int style;
    const char* expected;
  } cases[] = {
      {"my teachers never believed us", 1, " YOUR TEACHERS NEVER BELIEVED YOU."},
      {"honestly we are going to move to the coast", 1, " HONESTLY YOU ARE GOING TO MOVE TO THE COAST?"},
      {"honestly we are going to move to the coast", 2, " HONESTLY YOU'RE GOING TO MOVE TO THE COAST?"},
      {"honestly we were happy there", 1, " HONESTLY YOU WERE HAPPY THERE?"},
      {"honestly we was happy there", 2, " HONESTLY YOU WERE HAPPY THERE?"},
      {"honestly we're fine", 1, " HONESTLY YOU'RE FINE?"},
      {"honestly we've tried everything", 2, " HONESTLY YOU HAVE TRIED EVERYTHING?"},
      {"honestly we love you", 1, " HONESTLY YOU LOVE ME?"},
      {"honestly our house is too small", 1, " HONESTLY YOUR HOUSE IS TOO SMALL?"},
      {"honestly the red one is ours", 1, " HONESTLY THE RED ONE IS YOURS?"},
      {"honestly i moved to the us", 1, " HONESTLY YOU MOVED TO THE US?"},
      // YOURSELF after the patient's I is Zorva as an object; after YOU, or
      // with no subject before it, Zorva herself.
      {"i want to know more about yourself", 1, " WHY DO YOU WANT TO KNOW MORE ABOUT ME?"},
      {"you never talk about yourself", 1, " NEVER TALK ABOUT MYSELF?"},
      {"do you like talking about yourself", 1, " YOU ASK WHETHER I LIKE TALKING ABOUT MYSELF."},
      {"honestly i think you are hard on yourself", 1, " HONESTLY YOU THINK I AM HARD ON MYSELF?"},
      // After MY X, whose group's fallback echo begins with a verb, the line
      // is echoed only where a verb follows X; else the fallback echo serves.
      {"my teachers shout at me", 1, " YOUR TEACHERS SHOUT AT YOU."},
      {"my teachers always picked on me", 1, " YOUR TEACHERS ALWAYS PICKED ON YOU."},
      {"i miss my teachers so much", 1, " YOUR TEACHERS ARE ON YOUR MIND."},
      {"i liked my teachers last year", 1, " YOUR TEACHERS ARE ON YOUR MIND."},
      {"my teachers", 1, " YOUR TEACHERS ARE ON YOUR MIND."},
      {"my teachers drive me mad", 1, " YOUR TEACHERS DRIVE YOU MAD."},  // any verb after a plural
      {"i hated my teachers at school", 1, " YOUR TEACHERS ARE ON YOUR MIND."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(spokenReplyTo(c.typed, c.style), c.expected) << c.typed << " style " << c.style;
}

// Where the echo ends, and how the key reads after TO: no clause cut in
// two, no word left hanging, none said twice, each reply to the character.
class EchoEndTest : public PersonEchoTest {
 protected:
  EchoEndTest() {
    kb = kbFromRecords({
        "K MY FATHER", "M IS ON MY MIND", "R \\ *.",            //
        "K SHE SAID", "R \\ *?",                                //
        "K WANTED TO QUIT", "K ALMOST QUIT", "K THINKING OF QUITTING", "R WHAT MADE YOU DECIDE TO \\ *?",
        "K I DONT KNOW", "R WHAT MAKES IT SO HARD TO KNOW *?",  //
        "K I JUST", "R SO \\ *.",                               //
        "K WHY", "R WHY * TODAY?",                              //
        "K Klast", "R GO ON.",
    });
  }
};

TEST_F(EchoEndTest, EchoesEndWhereTheirClauseEnds) {
  struct Case {
    const char* typed;
    const char* expected;
  } cases[] = {
      // IF after a verb that asks or tells goes on with the clause.
      {"my father said if i fail i can forget it", " YOUR FATHER SAID IF YOU FAIL YOU CAN FORGET IT."},
      {"my father hits me if i cry", " YOUR FATHER HITS YOU."},
      // EVEN as an adverb stays in the echo.
      {"my father doesnt even call me", " YOUR FATHER DOES NOT EVEN CALL YOU."},
      {"my father is kind even when i fail", " YOUR FATHER IS KIND."},
      // SO before a new subject ends the clause.
      {"she said i was ok so i left", " SHE SAID YOU WERE OK?"},
      {"she said i was so tired", " SHE SAID YOU WERE SO TIRED?"},
      // A word said twice about a comma is one clause; a word left hanging
      // goes, and with it an echo that says nothing then.
      {"my father is very, very strict", " YOUR FATHER IS VERY VERY STRICT."},
      {"my father is very, um, strict", " YOUR FATHER IS ON YOUR MIND."},
      {"my father and i fight", " YOUR FATHER IS ON YOUR MIND."},
      // The echo's last word is not said again by the template.
      {"why is my exam today", " WHY IS YOUR EXAM TODAY?"},
      {"why today", " WHY TODAY?"},
  };
  for (const Case& c : cases) EXPECT_EQ(spokenReplyTo(c.typed, 1), c.expected) << c.typed;
}

TEST_F(EchoEndTest, EchoesSpeakInZorvasPersonAndTense) {
  struct Case {
    const char* typed;
    const char* expected;
  } cases[] = {
      {"she said i wasnt good enough", " SHE SAID YOU WEREN'T GOOD ENOUGH?"},
      {"i just wasnt ready", " SO YOU JUST WEREN'T READY."},
      {"she said you werent listening", " SHE SAID I WASN'T LISTENING?"},
      {"she said you arent listening", " SHE SAID I AM NOT LISTENING?"},
      {"my father wont listen", " YOUR FATHER WON'T LISTEN."},
      {"my father isnt well", " YOUR FATHER ISN'T WELL."},
      // A second negative reads as its positive, across the key too.
      {"i dont know nobody here", " WHAT MAKES IT SO HARD TO KNOW ANYBODY HERE?"},
      {"she said i dont do nothing", " SHE SAID YOU DO NOT DO ANYTHING?"},
      // After TO the key is a plain verb.
      {"i wanted to quit on the spot", " WHAT MADE YOU DECIDE TO QUIT ON THE SPOT?"},
      {"i almost quit today", " WHAT MADE YOU DECIDE TO QUIT TODAY?"},
      {"i am thinking of quitting my job", " WHAT MADE YOU DECIDE TO QUIT YOUR JOB?"},
  };
  for (const Case& c : cases) EXPECT_EQ(spokenReplyTo(c.typed, 1), c.expected) << c.typed;
}

}  // namespace
}  // namespace zorva
