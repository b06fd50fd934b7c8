#include "author/kb_senses.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "author/kb_check.h"

namespace zorva {
namespace {

// Group 1 a care group, 2 a follow-up group whose key an ordinary group 4
// shares, 3 two keys, 5 the fallback.
constexpr const char* kBase =
    "K WANT TO DIE\r\nC\r\nR PLEASE CALL A CRISIS LINE.\r\n"
    "K NO\r\nF\r\nR IT IS HARD TO TELL.\r\n"
    "K MY MOTHER DIED\r\nK LONELY\r\nR I AM SORRY.\r\n"
    "K NO\r\nK NEVER\r\nR WHY NOT?\r\n"
    "K Klast\r\nR GO ON.\r\n";

TEST(KbSensesTest, EachLineIsTypedAndSearchedAsThePatientWouldTypeIt) {
  const KbCheck check = checkKnowledgeBase(kBase);
  ASSERT_FALSE(check.hasErrors());
  const KbSenses senses = checkSenses(check,
                                      "# a comment, then a blank line\n"
                                      "\n"
                                      "LONELY\tI feel so lonely.\r\n"           // 3: reached
                                      "LONELY\tMy mother died last spring\n"    // 4: reached by another key of the group
                                      "WANT TO DIE\ti want to die\n"            // 5: reached, the care group
                                      "NO\tno, not really\n"                    // 6: the ordinary NO, not the follow-up
                                      "*\tthe weather is grey\n"                // 7: reached, the fallback
                                      "LONELY\tI want to die, I am lonely\n"    // 8: miss, the care key comes first
                                      "NEVER\tthe weather\n"                    // 9: miss, no key
                                      "NEVER\t   \n"                            // 10: miss, a blank line
                                      "SAD\tI am sad\n"                         // 11: error, no such key
                                      "LONELY I am lonely\n");                  // 12: error, no tab
  EXPECT_EQ(senses.cases, 8);
  EXPECT_EQ(senses.reached, 5);
  ASSERT_EQ(senses.misses.size(), 3u);
  EXPECT_EQ(senses.misses[0].lineNumber, 8);
  EXPECT_EQ(senses.misses[0].expectedGroup, 3);
  EXPECT_EQ(senses.misses[0].answeredGroup, 1);
  EXPECT_EQ(senses.misses[1].answeredGroup, 5);
  EXPECT_EQ(senses.misses[2].answeredGroup, 0);
  ASSERT_EQ(senses.errors.size(), 2u);
  EXPECT_EQ(senses.errors[0].lineNumber, 11);
  EXPECT_EQ(senses.errors[1].lineNumber, 12);

  std::ostringstream out;
  writeSensesReport(check, senses, "senses.txt", out);
  EXPECT_EQ(out.str(),
            "senses senses.txt: 8 cases, reached 5 (62.5%), missed 3, errors 2\n"
            "senses.txt:8: miss: \"I want to die, I am lonely\" should reach group 3 (MY MOTHER DIED), answered by "
            "group 1 (WANT TO DIE) with the key WANT TO DIE\n"
            "senses.txt:9: miss: \"the weather\" should reach group 4 (NO), answered by the fallback, group 5 (Klast)\n"
            "senses.txt:10: miss: \"   \" should reach group 4 (NO), answered by nothing: the line is screened as "
            "blank\n"
            "senses.txt:11: error: unknown key \"SAD\": no group of the data file has it\n"
            "senses.txt:12: error: no tab between the key and the patient's line\n");
}

}  // namespace
}  // namespace zorva
