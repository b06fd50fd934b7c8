/*
 * Checks the path of a typed line from raw buffer to score. prepareRawLine() spaces and collapses
 * the 256-byte buffer in place, buildTurnLines() makes fullLine and patientLine from it, and
 * swearPenalty(), apologyCredit() and isBadEnglish() judge a padded line in capitals. Preparing is
 * a separate step that has to come before building, so the tests call both in that order where
 * spacing matters. The scoring tests compare the recorded draws as well as the points, so a change
 * in the number, order or range of draws fails too.
 */
#include "text/line_screening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "support/scripted_random.h"

namespace zorva {
namespace {

RawLine typed(std::string_view text) {
  // Bytes after the text are zero. A text of 256 characters or more fills the buffer and leaves no
  // zero byte.
  RawLine line{};
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), line.size()), line.begin());
  return line;
}

// The characters before the first zero byte.
std::string textOf(const RawLine& line) {
  auto end = std::find(line.begin(), line.end(), 0);
  return std::string(line.begin(), end);
}

bool onlyZerosAfterText(const RawLine& line) {
  auto end = std::find(line.begin(), line.end(), 0);
  // Collapsing spaces shortens the text, and old characters left behind it would show up here. A
  // buffer without a zero byte passes, as nothing follows its text.
  return std::all_of(end, line.end(), [](unsigned char c) { return c == 0; });
}

TEST(LineScreeningTest, PrepareSpacesMarksAndCollapsesSpaces) {
  // A space is added after a mark only when a character other than a mark or space follows, or
  // when "?" or "!" ends the line: "?!" and "..." stay together. "|" and ":" get none.
  struct Case {
    const char* typed;
    const char* prepared;
  } cases[] = {
      {"hi.how are you?", "hi. how are you? "},
      {"what?!", "what?! "},
      {"yes,no;maybe", "yes, no; maybe"},
      {"wait... what", "wait... what"},
      {"a   b    c", "a b c"},
      {"   hello", " hello"},
      {"hello   ", "hello "},
      {"   ", " "},
      {"", ""},
      {"a|b:c", "a|b:c"},
  };
  for (const auto& c : cases) {
    RawLine line = typed(c.typed);
    prepareRawLine(line);
    EXPECT_EQ(textOf(line), c.prepared) << c.typed;
    EXPECT_TRUE(onlyZerosAfterText(line)) << c.typed;
  }
}

TEST(LineScreeningTest, PrepareCutsAtTheEndOfTheBuffer) {
  std::string pairs;
  for (int i = 0; i < 115; ++i) pairs += "a.";  // 230 typed, 345 once spaced
  RawLine line = typed(pairs);
  prepareRawLine(line);
  const std::string prepared = textOf(line);
  // The 345 characters are cut at 255 so that the last byte of the buffer stays zero.
  EXPECT_EQ(prepared.size(), 255u);
  EXPECT_EQ(prepared.substr(0, 6), "a. a. ");
  EXPECT_EQ(line[255], 0);

  RawLine full;
  full.fill('x');  // no zero byte at all
  prepareRawLine(full);
  // The last of the 256 letters gives way to the closing zero.
  EXPECT_EQ(textOf(full), std::string(255, 'x'));

  RawLine spaces;
  spaces.fill(' ');
  prepareRawLine(spaces);
  EXPECT_EQ(textOf(spaces), " ");
  EXPECT_TRUE(onlyZerosAfterText(spaces));
}

TEST(LineScreeningTest, BlankMeansOnlySpacesAndZeros) {
  EXPECT_TRUE(lineIsBlank(typed("")));
  EXPECT_TRUE(lineIsBlank(typed("      ")));
  EXPECT_FALSE(lineIsBlank(typed("?!")));
  EXPECT_FALSE(lineIsBlank(typed("\xe9")));
  // The only character stands in the last byte, behind 255 zeros: both checks look at the whole
  // buffer and do not stop at the first zero.
  RawLine late{};
  late[255] = '.';
  EXPECT_FALSE(lineIsBlank(late));

  // A byte such as 0xe9 keeps a line from being blank, yet does not count as a letter.
  EXPECT_FALSE(lineHasLetter(typed("?! 123 \xe9")));
  EXPECT_TRUE(lineHasLetter(typed("1 z")));
  EXPECT_TRUE(lineHasLetter(typed("A")));
  late[255] = 'q';
  EXPECT_TRUE(lineHasLetter(late));
}

struct TurnLinesCase {
  const char* typed;
  const char* fullLine;
  const char* patientLine;
};

TEST(LineScreeningTest, BuildTurnLinesGivesBothForms) {
  // "hi.how are you?" is prepared as "hi. how are you? ". fullLine puts it in capitals with a
  // space at each end, hence two at the close; patientLine turns the marks into spaces and ends in
  // just one. The backtick becomes an apostrophe only in patientLine, and so does a lone q become
  // QUIT.
  const TurnLinesCase cases[] = {
      {"hi.how are you?", " HI. HOW ARE YOU?  ", " HI  HOW ARE YOU "},
      {"   hello   there", " HELLO THERE ", "  HELLO THERE "},
      {"don`t", " DON`T ", " DON'T "},
      {"?!", " ?!  ", "  "},
      {"Hello.", " HELLO.  ", " HELLO "},
      {"hello", " HELLO ", " HELLO "},
      {"a|b:c\"d;e", " A|B:C\"D; E ", " A B C D  E "},
      {"q", " Q ", " QUIT "},
      {"Q", " Q ", " QUIT "},
      {"q.", " Q.  ", " QUIT "},
      {"q q", " Q Q ", " Q Q "},
      {"QXQ", " QXQ ", " QXQ "},
      {"qxq.", " QXQ.  ", " QXQ "},
      {" qxq", " QXQ ", "  QXQ "},
      {"caf\xe9 ol\xe9", " CAF\xe9 OL\xe9 ", " CAF\xe9 OL\xe9 "},
  };
  for (const auto& c : cases) {
    TurnLines state;
    state.rawLine = typed(c.typed);
    prepareRawLine(state.rawLine);
    EXPECT_EQ(screenedLineOf(state.rawLine), c.patientLine) << c.typed;  // the same, ahead of time
    EXPECT_FALSE(buildTurnLines(state)) << c.typed;
    EXPECT_EQ(state.fullLine, c.fullLine) << c.typed;
    EXPECT_EQ(state.patientLine, c.patientLine) << c.typed;
  }
}

TEST(LineScreeningTest, OnlyTheExactSmallExitWordEndsTheProgram) {
  TurnLines state;
  // A marker from an earlier turn: the exit word must return true before patientLine is
  // overwritten.
  state.patientLine = " EARLIER ";
  state.rawLine = typed("qxq");
  prepareRawLine(state.rawLine);
  EXPECT_TRUE(buildTurnLines(state));
  EXPECT_EQ(state.patientLine, " EARLIER ");

  // These go in without prepareRawLine(), so that each arrives exactly as written. Another case, a
  // mark, a space on either side or one more letter makes it an ordinary line.
  for (const char* other : {"QXQ", "qxq.", " qxq", "qxq ", "qxqq", "Qxq"}) {
    state.rawLine = typed(other);
    EXPECT_FALSE(buildTurnLines(state)) << other;
  }
}

TEST(LineScreeningTest, BuildTurnLinesStaysInsideLongLines) {
  TurnLines state;
  state.rawLine.fill('b');  // 256 letters and no zero byte
  EXPECT_FALSE(buildTurnLines(state));
  // The leading space takes the first of the 255 positions, so the letters are cut and no closing
  // space fits.
  EXPECT_EQ(state.patientLine.length(), 255);
  EXPECT_EQ(state.patientLine.at(1), ' ');
  EXPECT_EQ(state.patientLine.at(255), 'B');
  EXPECT_EQ(state.fullLine.length(), 255);

  state.rawLine.fill(' ');
  EXPECT_FALSE(buildTurnLines(state));
  EXPECT_EQ(state.patientLine, "  ");
  EXPECT_EQ(state.fullLine, " ");
}

TEST(LineScreeningTest, SwearWordsScoreInTableOrderOncePerLine) {
  // A word's points are its draw plus turnCount divided by the word's divisor, rounded down: HELL
  // on turn 7 gives 1 + 7 / 3 = 3. Words are found inside longer ones, as in HELLO. On turn 12 the
  // second line scores KILL first, 1 + 12 / 4, then ASS, 0 + 12 / 3, then CUM, 2 + 12 / 2,
  // although CLASS stands before SKILL.
  struct Case {
    const char* line;
    std::uint16_t turnCount;
    std::initializer_list<int> answers;
    std::vector<std::string> draws;
    int points;
  } cases[] = {
      {" HELLO THERE ", 7, {1}, {"random(2)"}, 1 + 7 / 3},
      {" CLASS SKILL DOCUMENT ", 12, {1, 0, 2}, {"random(2)", "random(2)", "random(3)"}, (1 + 3) + (0 + 4) + (2 + 6)},
      {" FUCK FUCK FUCK ", 5, {2}, {"random(3)"}, 2 + 2},
      {" THE SHIT ", 2, {0}, {"random(3)"}, 0},
      {" A KIND WORD ", 40, {}, {}, 0},
      {"", 40, {}, {}, 0},
  };
  for (const auto& c : cases) {
    ScriptedRandom random;
    random.willDraw(c.answers);
    EXPECT_EQ(swearPenalty(c.line, c.turnCount, random), c.points) << c.line;
    EXPECT_EQ(random.draws(), c.draws) << c.line;
  }
}

TEST(LineScreeningTest, EverySwearWordDrawsItsOwnRange) {
  ScriptedRandom random;
  // With every draw 0 the points are the turn's share alone: 12 gives 6, 4 or 3 for the divisors
  // 2, 3 and 4.
  random.byDefault(0);
  const ShortText line(
      " FUCK BLOW YOUR BLOW MY DICK BITCH SUCK COCK SHIT DAMN KILL ASS HELL PUSSY TITS CUM WHORE ");
  // turnCount 12: the divisors 2, 3, 3, 2, 2, 2, 2, 3, 3, 4, 3, 3, 2, 2, 2, 2.
  EXPECT_EQ(swearPenalty(line, 12, random), 6 + 4 + 4 + 6 + 6 + 6 + 6 + 4 + 4 + 3 + 4 + 4 + 6 + 6 + 6 + 6);
  // The sum would not notice two words trading places, so the order of the ranges is compared as
  // well.
  const std::vector<std::string> ranges{"random(3)", "random(2)", "random(2)", "random(3)", "random(3)", "random(3)",
                                        "random(3)", "random(3)", "random(2)", "random(2)", "random(2)", "random(2)",
                                        "random(3)", "random(3)", "random(3)", "random(2)"};
  EXPECT_EQ(random.draws(), ranges);
}

TEST(LineScreeningTest, EachApologyRowCountsOnce) {
  // The credit is the sum of the draws. The first line holds three phrases but draws twice, 2 + 3
  // = 5, because I APOLOGIZE and I AM APOLOGIZING share a row; a repeated SORRY adds nothing
  // either.
  struct Case {
    const char* line;
    std::initializer_list<int> answers;
    std::vector<std::string> draws;
    int points;
  } cases[] = {
      {" SORRY I APOLOGIZE I AM APOLOGIZING ", {2, 3}, {"random(3)", "random(4)"}, 5},
      {" EXCUSE ME ", {3}, {"random(4)"}, 3},
      {" IM APOLOGIZING I'M APOLOGIZING ", {1}, {"random(4)"}, 1},
      {" SORRY EXCUSE ME SORRY ", {1, 2}, {"random(3)", "random(4)"}, 3},
      {" SO RRY ", {}, {}, 0},
  };
  for (const auto& c : cases) {
    ScriptedRandom random;
    random.willDraw(c.answers);
    EXPECT_EQ(apologyCredit(c.line, random), c.points) << c.line;
    EXPECT_EQ(random.draws(), c.draws) << c.line;
  }
}

TEST(LineScreeningTest, BadEnglishMeasures) {
  // The cases stand on both sides of each limit: four equal letters in a row, five consonants
  // without a vowel, six consonants to a vowel, eighteen letters in one run. Y counts as a
  // consonant, and consonants are counted across words, so MY GYM reaches five. Spaces and
  // apostrophes end a run.
  struct Case {
    const char* line;
    bool bad;
  } cases[] = {
      {" SHHHHH ", true},                  // four letters in a row
      {" SHHH ", false},                   // three in a row; four consonants only
      {" COOOOL ", true},
      {" NOOO OOOPS ", false},             // three and three, a space between
      {" MY GYM ", true},                  // no vowel, five consonants
      {" MY GY ", false},                  // no vowel, four consonants
      {" STRENGTHS ", true},               // eight consonants per vowel
      {" STRENGTH ", true},                // seven
      {" SCHRAMP ", true},                 // six
      {" SCRAMP ", false},                 // five
      {" CATS ", false},
      {" HI  HOW ARE YOU ", false},
      {" ABCDEFGHIJKLMNOPQR ", true},      // eighteen letters in one run
      {" ABCDEFGHIJKLMNOPQ ", false},      // seventeen
      {" ABCDEFGHI'JKLMNOPQR ", false},    // the apostrophe ends the run
      {" 1234567 ", false},
      {"  ", false},
      {"", false},
      {" \xe9\xe9\xe9\xe9 ", false},       // bytes above 127 are no letters
  };
  for (const auto& c : cases) EXPECT_EQ(isBadEnglish(c.line), c.bad) << c.line;
  // Lines at the full 255 characters: one without a letter to count, one that is a single run.
  EXPECT_FALSE(isBadEnglish(ShortText(std::string(255, ' '))));
  EXPECT_TRUE(isBadEnglish(ShortText(std::string(255, 'X'))));
}

}  // namespace
}  // namespace zorva
