/*
 * Checks zeroPadded and hexPadded against snprintf over a table of values and widths, then
 * hexPadded against three strings written out.
 */
#include "common/digits.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace zorva {
namespace {

// The same text as the C library's %0*lld and %0*llX give.
TEST(DigitsTest, WritesWhatFormattedPrintingWould) {
  const struct {
    long long value;
    int width;
  } cases[] = {{0, 1}, {0, 3}, {7, 3}, {42, 2}, {9, 1}, {1234, 3}, {99999, 5}, {100000, 5}, {-7, 3}, {-7, 1},
               {-1234, 3}, {5, 0}, {LLONG_MAX, 5}, {LLONG_MIN, 25}, {LLONG_MIN, 2}};
  for (const auto& c : cases) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%0*lld", c.width, c.value);
    EXPECT_EQ(zeroPadded(c.value, c.width), expected) << c.value << " in " << c.width;
    // Negative values skip the hexadecimal half: the cast would turn -7 into a number just below
    // 2^64.
    if (c.value >= 0) {
      std::snprintf(expected, sizeof expected, "%0*llX", c.width, static_cast<unsigned long long>(c.value));
      EXPECT_EQ(hexPadded(static_cast<unsigned long long>(c.value), c.width), expected) << c.value;
    }
  }
  EXPECT_EQ(hexPadded(0xBEEF, 8), "0000BEEF");
  EXPECT_EQ(hexPadded(0xFFFFFFFFu, 8), "FFFFFFFF");
  // The width is a least length, not a limit: asked for 4, all 16 digits still come out.
  EXPECT_EQ(hexPadded(ULLONG_MAX, 4), "FFFFFFFFFFFFFFFF");
}

}  // namespace
}  // namespace zorva
