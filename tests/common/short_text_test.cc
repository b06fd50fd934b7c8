#include "common/short_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zorva {
namespace {

TEST(ShortTextTest, CapacityIsClampedAndCutsSilently) {
  EXPECT_EQ(ShortText(0).capacity(), 1);
  EXPECT_EQ(ShortText(300).capacity(), 255);
  ShortText t(5, "ABCDEFG");
  EXPECT_EQ(t, "ABCDE");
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

TEST(ShortTextTest, InsertAndEraseFollowTheirLimits) {
  ShortText t(8, "ABCD");
  t.insert("xy", 3);
  EXPECT_EQ(t, "ABxyCD");
  t.insert("123", 1);  // cut to capacity 8
  EXPECT_EQ(t, "123ABxyC");
  t.insert("Z", 40);   // past the end: appended, then cut
  EXPECT_EQ(t, "123ABxyC");
  t.erase(4, 2);
  EXPECT_EQ(t, "123xyC");
  t.erase(5, 100);
  EXPECT_EQ(t, "123x");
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
  high.append(static_cast<unsigned char>(240));
  EXPECT_EQ(high.at(1), 240);
  EXPECT_EQ(high.at(2), 0);
  EXPECT_EQ((ShortText("AB") + "CD"), "ABCD");
  EXPECT_EQ((ShortText(std::string(250, 'A')) + "0123456789").length(), 255);
}

}  // namespace
}  // namespace zorva
