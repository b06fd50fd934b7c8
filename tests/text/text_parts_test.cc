/*
 * Checks cutting a text from either end and putting it in capitals, including counts below zero or
 * past the length, empty texts and texts of 255 characters.
 */
#include "text/text_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace zorva {
namespace {

TEST(TextPartsTest, LeftAndRightPartsKeepToTheText) {
  const ShortText abc("ABC");
  struct Case {
    int n;
    const char* left;
    const char* right;
  } cases[] = {{-1, "", ""}, {0, "", ""}, {1, "A", "C"}, {2, "AB", "BC"}, {3, "ABC", "ABC"}, {5, "ABC", "ABC"}};
  for (const auto& c : cases) {
    EXPECT_EQ(leftPart(abc, c.n), c.left) << c.n;
    EXPECT_EQ(rightPart(abc, c.n), c.right) << c.n;
  }
  EXPECT_EQ(leftPart(ShortText(), 3), "");
  EXPECT_EQ(rightPart(ShortText(), 3), "");

  const ShortText full(std::string(254, 'A') + "Z");
  EXPECT_EQ(rightPart(full, 1), "Z");
  EXPECT_EQ(leftPart(full, 255), full);
  EXPECT_EQ(rightPart(full, 300), full);
}

TEST(TextPartsTest, UpperCaseTouchesOnlySmallLetters) {
  EXPECT_EQ(upperCase(" don't 2 Go! "), " DON'T 2 GO! ");
  // The neighbours of the letter ranges: ` comes just before a and { just after z, so a bound off
  // by one would change them.
  EXPECT_EQ(upperCase("az`{@["), "AZ`{@[");
  EXPECT_EQ(upperCase("caf\xe9 \x81\xff"), "CAF\xe9 \x81\xff");
  EXPECT_EQ(upperCase(""), "");
  EXPECT_EQ(upperCase(ShortText(std::string(255, 'q'))), std::string(255, 'Q'));
}

}  // namespace
}  // namespace zorva
