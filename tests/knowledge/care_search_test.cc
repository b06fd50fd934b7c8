/*
 * Checks which care or follow-up key findCareKey picks for a line of input. Each test builds a
 * small knowledge base from records, where C marks a key's group as care and F as follow-up, then
 * compares the chosen key's text with the expected one. With afterCare set, follow-up keys compete
 * as well, and an empty result leaves the line to the ordinary search.
 */
#include "knowledge/care_search.h"

#include <gtest/gtest.h>

#include "support/kb_from_records.h"

namespace zorva {
namespace {

TEST(CareSearchTest, CareKeysAlwaysAndFollowUpKeysOnlyAfterACareReply) {
  // NO stands before YES here, which is why " YES AND NO " gives " NO ". NOBODY shows that the
  // spaces around a key count: " NO " is not found inside " NOBODY KNOWS ".
  const KnowledgeBase kb = kbFromRecords({"K WANT TO DIE", "C", "R 1", "K NO", "F", "R 2", "K YES", "F", "R 3",
                                          "K MOTHER", "R 4", "K NOBODY", "R 5", "K GOODBYE", "R X949",
                                          "K Klast", "R 6"});
  const struct {
    const char* line;
    bool afterCare;
    const char* key;  // "" for none
    bool keyInLine;
  } cases[] = {
      {" I WANT TO DIE ", false, " WANT TO DIE ", true},
      {" NO I WANT TO DIE ", true, " WANT TO DIE ", true},  // care keys stand first
      {" NO ", false, "", false},
      {" NO ", true, " NO ", true},
      {" YES AND NO ", true, " NO ", true},  // file order, not line order
      {" MY MOTHER SAID NO ", true, " NO ", true},  // follow-up keys stand before ordinary ones
      {" MY MOTHER IS KIND ", true, "", false},       // an ordinary key answers
      {" NOBODY KNOWS ", true, "", false},
      {" XYZZY ", true, " NO ", false},  // no key at all: the first follow-up group
      {" NO GOODBYE ", true, "", false},    // asking to leave is answered as ever
      {" NO I WANT TO DIE GOODBYE ", true, " WANT TO DIE ", true},
      {" XYZZY ", false, "", false},
  };
  for (const auto& c : cases) {
    const CareKey care = findCareKey(ShortText(c.line), kb, c.afterCare);
    EXPECT_EQ(care.key == nullptr ? std::string() : care.key->text.str(), c.key) << c.line << c.afterCare;
    EXPECT_EQ(care.keyInLine, c.keyInLine) << c.line << c.afterCare;
  }
}

TEST(CareSearchTest, AHarmlessSenseBeforeTheCareGroupsSpeaksOnlyForItsOwnWords) {
  // The two harmless phrases form an ordinary group ahead of the care group that BEAT ME and WANT
  // TO DIE share. In "HE BEAT ME AT CHESS AND THEN HE BEAT ME" the first BEAT ME is covered by the
  // longer phrase, but the second lies outside it and still gives the care key.
  const KnowledgeBase kb = kbFromRecords({"K BEAT ME AT CHESS", "K OVERDOSED ON CHOCOLATE", "R 0", "K BEAT ME",
                                          "K WANT TO DIE", "C", "R 1", "K NO", "F", "R 2", "K MOTHER", "R 3",
                                          "K Klast", "R 4"});
  const struct {
    const char* line;
    bool afterCare;
    const char* key;  // "" for none: the ordinary search answers
  } cases[] = {
      {" MY DAD BEAT ME AT CHESS ", false, ""},
      {" I OVERDOSED ON CHOCOLATE ", false, ""},
      {" I OVERDOSED ON CHOCOLATE AND I WANT TO DIE ", false, " WANT TO DIE "},
      {" HE BEAT ME AT CHESS AND THEN HE BEAT ME ", false, " BEAT ME "},
      {" HE BEAT ME AT CHESS THEN BEAT ME AT CHESS ", false, ""},
      {" HE BEAT ME AT HOME ", false, " BEAT ME "},
      {" MY MOTHER BEAT ME AT CHESS ", false, ""},
      {" HE BEAT ME AT CHESS ", true, ""},  // after a care reply too: no follow-up for it
      {" NO HE BEAT ME AT CHESS ", true, " NO "},
      {" HE BEAT ME AT CHESS SO I WANT TO DIE ", true, " WANT TO DIE "},
  };
  for (const auto& c : cases) {
    const CareKey care = findCareKey(ShortText(c.line), kb, c.afterCare);
    EXPECT_EQ(care.key == nullptr ? std::string() : care.key->text.str(), c.key) << c.line << c.afterCare;
  }
}

TEST(CareSearchTest, AFileWithoutMarksHasNoCareKey) {
  // The same words are a care key in the tests above; without a C record they are an ordinary key.
  const KnowledgeBase kb = kbFromRecords({"K WANT TO DIE", "R 1", "K Klast", "R 2"});
  for (const bool afterCare : {false, true}) {
    EXPECT_FALSE(findCareKey(ShortText(" I WANT TO DIE "), kb, afterCare));
    EXPECT_FALSE(findCareKey(ShortText(" XYZZY "), kb, afterCare));
  }
}

}  // namespace
}  // namespace zorva
