#include "common/packed_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace zorva {
namespace {

// Empty texts between, at the start and at the end, and texts that run on
// into each other, each read back whole and alone.
constexpr std::array<std::string_view, 7> kTexts{"", " WILL WILL ", " will ", "", "A", "AB", ""};
constexpr PackedTexts<charsOf(kTexts), kTexts.size()> kPacked(kTexts);
static_assert(charsOf(kTexts) == 20);
static_assert(kPacked[1] == " WILL WILL " && kPacked[6].empty());

TEST(PackedTextsTest, EachTextReadsBackAsItWasGiven) {
  ASSERT_EQ(kPacked.size(), kTexts.size());
  for (std::size_t i = 0; i < kTexts.size(); ++i) EXPECT_EQ(kPacked[i], kTexts[i]) << i;
  // A text is a view of the packed characters, not past them.
  EXPECT_EQ(kPacked[4].size(), 1u);
  EXPECT_EQ(kPacked[4].data() + 1, kPacked[5].data());
}

TEST(PackedTextsTest, AListOfOnlyEmptyTextsHasNoCharacters) {
  constexpr std::array<std::string_view, 2> empty{"", ""};
  constexpr PackedTexts<charsOf(empty), empty.size()> packed(empty);
  EXPECT_TRUE(packed[0].empty());
  EXPECT_TRUE(packed[1].empty());
}

}  // namespace
}  // namespace zorva
