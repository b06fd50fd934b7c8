/*
 * Checks the texts of the loading display and the rows of the two banners as plain strings,
 * without a console. The percentage and the message both depend on a step from 1 to 80, and the
 * banner rows are measured by their length and leading blanks.
 */
#include "session/splash_banners.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

// A step is worth 1.25 percent, so step 1 is 1.25 and must show as 1.3, where rounding to even
// would give 1.2. The last step drops the decimal and has a blank on either side.
TEST(SplashBannersTest, PercentagesRoundAFinalFiveUp) {
  struct Case {
    int step;
    const char* shown;
  } cases[] = {{1, "1.3%"}, {2, "2.5%"}, {3, "3.8%"}, {4, "5.0%"}, {10, "12.5%"}, {79, "98.8%"}, {80, " 100% "}};
  for (const auto& c : cases) EXPECT_EQ(loadingPercentage(c.step), c.shown) << c.step;
}

TEST(SplashBannersTest, MessagesChangeAtTheirSteps) {
  EXPECT_EQ(loadingMessage(1), "Checking for virtual mode...");
  EXPECT_EQ(loadingMessage(3), "Checking for virtual mode...");
  EXPECT_EQ(loadingMessage(4), "Finding free RAM space...");
  EXPECT_EQ(loadingMessage(19), "Sorting by keyword inheritence...");
  EXPECT_EQ(loadingMessage(69), "Verifying and fixing text and data segments...");
  EXPECT_EQ(loadingMessage(79), "Ready to run program...");
  EXPECT_EQ(loadingMessage(80), "");
}

TEST(SplashBannersTest, VersionBannerRowsAreBuiltFromTheirRuns) {
  const auto rows = versionBannerRows();
  // Row 13: 20 spaces, then the top of the V.
  EXPECT_EQ(rows[0].substr(0, 20), std::string(20, ' '));
  // The cast is needed where char is signed, as codes above 127 would otherwise compare as
  // negative numbers.
  EXPECT_EQ(static_cast<unsigned char>(rows[0][20]), 223);
  EXPECT_EQ(rows[0].size(), 52u);
  EXPECT_EQ(rows[1].size(), 54u);
  EXPECT_EQ(static_cast<unsigned char>(rows[1][21]), 222);
  EXPECT_EQ(rows[4].substr(0, 23), std::string(23, ' '));
  for (const auto& row : rows) EXPECT_LE(row.size(), 80u);
}

TEST(SplashBannersTest, NameBannerLettersStayWithinColumnsElevenToSixtyEight) {
  for (const auto& row : nameBannerRows()) {
    ASSERT_LE(row.size(), 68u);
    // Ten leading blanks put the first possible letter in column 11, and a length of at most 68
    // ends it in column 68.
    EXPECT_EQ(row.substr(0, 10), std::string(10, ' '));
  }
}

}  // namespace
}  // namespace zorva
