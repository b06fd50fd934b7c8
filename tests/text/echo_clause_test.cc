#include "text/echo_clause.h"

#include <gtest/gtest.h>

#include <string>

#include "common/short_text.h"

namespace zorva {
namespace {

// "#" stands for the clause mark that a comma or full stop left.
ShortText marked(std::string text) {
  for (char& c : text)
    if (c == '#') c = static_cast<char>(kClauseMark);
  return ShortText(text);
}

// The echo as it is left after the cut.
std::string cutAt(const char* echo, const char* wordBefore = "") {
  const ShortText text = marked(echo);
  const int end = clauseEndOf(text, wordBefore);
  std::string result(text.view().substr(0, end == 0 ? std::string::npos : static_cast<std::size_t>(end - 1)));
  for (char& c : result)
    if (static_cast<unsigned char>(c) == kClauseMark) c = '#';
  return result;
}

TEST(EchoClauseTest, TheEchoEndsWithItsClause) {
  struct Case {
    const char* echo;
    const char* wordBefore;
    const char* kept;
  } cases[] = {
      {" SAD AND TIRED ", "AM", " SAD"},
      {" SAD BUT OK ", "AM", " SAD"},
      {" SAD #REALLY ", "AM", " SAD "},  // the comma's space stays
      {" SAD #", "AM", " SAD "},         // a mark with nothing after it
      {" SAD IN ADDITION TO IT ", "AM", " SAD"},
      {" SAD IN ADDITIONS ", "AM", " SAD IN ADDITIONS "},
      {" ANDY'S BUTLER ", "AM", " ANDY'S BUTLER "},  // only whole words
      {" SAD AND", "AM", " SAD AND"},                 // nor one that nothing follows
      // IF begins a clause, except where a verb asks or weighs whether.
      {" SAD IF ALONE ", "AM", " SAD"},
      {" SAID IF I FAIL I AM OUT ", "FATHER", " SAID IF I FAIL I AM OUT "},
      {" ASKED ME IF I WAS OK ", "SHE", " ASKED ME IF I WAS OK "},
      {" NOT SURE IF I SHOULD GO ", "AM", " NOT SURE IF I SHOULD GO "},
      {" IF HE LOVES ME ", "WONDER", " IF HE LOVES ME "},  // the key's last word asks it
      {" HIT ME IF I CRY ", "HE", " HIT ME"},
      // EVEN as an adverb stays; EVEN before a new clause or phrase ends it.
      {" DOESN'T EVEN CALL ME ", "MOTHER", " DOESN'T EVEN CALL ME "},
      {" EVEN THINK STRAIGHT ", "CANT", " EVEN THINK STRAIGHT "},
      {" LONELY EVEN IN A CROWD ", "AM", " LONELY"},
      {" ALONE EVEN WHEN I AM WITH PEOPLE ", "FEEL", " ALONE"},
      {" ALONE EVEN MY MUM IGNORES ME ", "FEEL", " ALONE"},
      {" SAD EVEN # ", "AM", " SAD"},
      // SO ends the clause before a new subject, not as an adverb.
      {" SAD SO I STAY IN BED ", "AM", " SAD"},
      {" TALK TO SOMEONE SO HERE I AM ", "SHOULD", " TALK TO SOMEONE"},
      {" SO TIRED ", "AM", " SO TIRED "},
      {" LOVE HER SO MUCH ", "I", " LOVE HER SO MUCH "},
      {" THINK SO ", "I", " THINK SO "},
      {"", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(cutAt(c.echo, c.wordBefore), c.kept) << '"' << c.echo << '"';
}

TEST(EchoClauseTest, AWordSaidTwiceAboutACommaIsOneClause) {
  struct Case {
    const char* echo;
    const char* joined;
  } cases[] = {
      {" VERY #VERY SICK ", " VERY  VERY SICK "},
      {" NO #NO #NO ", " NO  NO  NO "},
      {" SAD #VERY SAD ", " SAD #VERY SAD "},
      {" VERY#VERY ", " VERY#VERY "},  // the mark did not follow a comma's space
  };
  for (const auto& c : cases) {
    ShortText echo = marked(c.echo);
    joinRepeatedWords(echo);
    EXPECT_EQ(echo, marked(c.joined)) << '"' << c.echo << '"';
  }
}

TEST(EchoClauseTest, AWordLeftHangingGoes) {
  struct Case {
    const char* echo;
    const char* left;
  } cases[] = {
      {" SAD ABOUT THE", " SAD ABOUT"},
      {" SAD ABOUT MY VERY ", " SAD ABOUT"},
      {" VERY", ""},
      {" IS VERY", ""},          // nothing is said without what followed IS
      {" DOESN'T THE", ""},
      {" SAD ", " SAD "},        // spacing kept when nothing goes
      {" MISS HER", " MISS HER"},
      {" IS", " IS"},            // a verb alone is left to the fallback rules
      {"", ""},
  };
  for (const auto& c : cases) {
    ShortText echo(c.echo);
    dropDanglingWords(echo);
    EXPECT_EQ(echo, c.left) << '"' << c.echo << '"';
  }
}

}  // namespace
}  // namespace zorva
