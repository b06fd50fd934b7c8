/*
 * Checks ShortText, a string with a fixed capacity of 1 to 255 that cuts what doesn't fit instead
 * of failing. Positions count from 1 and 0 means not found. The tests cover construction,
 * assignment, searching and editing, and compare the search with std::string on many random texts.
 */
#include "common/short_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zorva {
namespace {

TEST(ShortTextTest, CapacityIsClampedAndCutsSilently) {
  EXPECT_EQ(ShortText(0).capacity(), 1);
  EXPECT_EQ(ShortText(300).capacity(), 255);
  ShortText t(5, "ABCDEFG");
  EXPECT_EQ(t, "ABCDE");
  // Assignment changes the text but not the capacity of 5 set at construction.
  t = "XYZXYZXYZ";
  EXPECT_EQ(t, "XYZXY");
  EXPECT_EQ(ShortText(std::string(300, 'A')).length(), 255);
}

TEST(ShortTextTest, AssignmentKeepsTheTargetCapacity) {
  ShortText small(3);
  ShortText big(255, "HELLO");
  small = big;
  EXPECT_EQ(small, "HEL");
  EXPECT_EQ(small.capacity(), 3);
  // Unlike assignment, copy construction takes over the capacity of its source.
  ShortText copy(small);
  EXPECT_EQ(copy.capacity(), 3);
}

TEST(ShortTextTest, CopyByPositionAndCount) {
  const ShortText t("ABCDEF");
  struct Case {
    int position, count;
    const char* expected;
  } cases[] = {{1, 3, "ABC"}, {4, 10, "DEF"}, {6, 1, "F"}, {7, 1, ""}, {0, 2, "AB"}, {2, 0, ""}, {2, -1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(t.copy(c.position, c.count), c.expected) << c.position << "," << c.count;
}

TEST(ShortTextTest, FindIsOneBasedCaseSensitiveAndZeroWhenAbsent) {
  const ShortText t(" HELLO HELL ");
  EXPECT_EQ(t.find("HELL"), 2);
  EXPECT_EQ(t.find("HELL", 3), 8);
  EXPECT_EQ(t.find("hell"), 0);
  EXPECT_EQ(t.find(""), 0);
  EXPECT_EQ(t.find("X", 50), 0);
}

TEST(ShortTextTest, FindAgreesWithAPlainSearchFromAnyPosition) {
  // Texts of few letters and many spaces, so that near misses abound.
  std::mt19937 draw(5);
  // Gives a text of 0 to most characters. The fixed seed makes each run test the same texts.
  auto text = [&](std::size_t most) {
    std::string s(draw() % (most + 1), ' ');
    for (char& c : s) c = " AB"[draw() % 3];
    return s;
  };
  for (int n = 0; n < 20000; ++n) {
    const std::string hay = text(12);
    const std::string needle = text(4);
    // Runs from -1 to 13, which covers starts before the text and past its end.
    const int from = static_cast<int>(draw() % 15) - 1;
    const std::size_t start = static_cast<std::size_t>(std::max(from, 1) - 1);
    // std::string finds an empty needle at the start position, but ShortText reports 0, so that
    // case is excluded before the call. The same goes for a start beyond the text.
    const std::size_t plain = needle.empty() || start > hay.size() ? std::string::npos : hay.find(needle, start);
    const bool found = plain != std::string::npos && from <= static_cast<int>(hay.size());
    const int expected = found ? static_cast<int>(plain) + 1 : 0;
    ASSERT_EQ(ShortText(hay).find(needle, from), expected) << '"' << hay << "\" \"" << needle << "\" " << from;
  }
}

TEST(ShortTextTest, InsertAndEraseFollowTheirLimits) {
  ShortText t(8, "ABCD");
  t.insert("xy", 3);
  EXPECT_EQ(t, "ABxyCD");
  // The nine characters 123ABxyCD lose their last one.
  t.insert("123", 1);  // cut to capacity 8
  EXPECT_EQ(t, "123ABxyC");
  t.insert("Z", 40);   // past the end: appended, then cut
  EXPECT_EQ(t, "123ABxyC");
  t.erase(4, 2);
  EXPECT_EQ(t, "123xyC");
  t.erase(5, 100);
  EXPECT_EQ(t, "123x");
  // Erasing at position 0 or past the end does nothing, whereas copy treats position 0 as 1.
  t.erase(0, 1);
  t.erase(9, 1);
  EXPECT_EQ(t, "123x");
}

TEST(ShortTextTest, AppendConcatenateAndBytesAboveAscii) {
  ShortText t(4, "AB");
  t.append("CDE");
  EXPECT_EQ(t, "ABCD");
  t.append(static_cast<unsigned char>('Z'));
  EXPECT_EQ(t, "ABCD");
  ShortText high;
  // Code 240 must come back as 240 and not as a negative number, which a signed char would give.
  high.append(static_cast<unsigned char>(240));
  EXPECT_EQ(high.at(1), 240);
  EXPECT_EQ(high.at(2), 0);
  EXPECT_EQ((ShortText("AB") + "CD"), "ABCD");
  // 250 and 10 characters are cut to the largest capacity.
  EXPECT_EQ((ShortText(std::string(250, 'A')) + "0123456789").length(), 255);
}

}  // namespace
}  // namespace zorva
