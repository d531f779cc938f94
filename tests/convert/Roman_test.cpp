// Roman numerals, including the three-in-a-row rule past 3999 and the limits.
#include <gtest/gtest.h>

#include <cstdint>

#include "string/LibString.h"

namespace {

// Checks FormatRoman through both its returned copy and the string it fills. Past 3999 the
// subtractive pairs are used as further steps: 4000 is MMM + CM + C, or 3000 + 900 + 100.
TEST(FormatRoman, FollowsTheThreeInARowRule) {
  struct {
    int n;
    const char* expected;
  } const cases[] = {
      {1, "I"},
      {4, "IV"},
      {9, "IX"},
      {14, "XIV"},
      {40, "XL"},
      {1994, "MCMXCIV"},
      {3999, "MMMCMXCIX"},
      {4000, "MMMCMC"},
      {4444, "MMMCMDXLIV"},
      {5000, "MMMCMDCDCC"},
      {5331, "MMMCMDCDCCCXCLXLXXXIXVIVIII"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    LibString text;
    const LibString copy = text.FormatRoman(c.n);
    EXPECT_STREQ(text, c.expected);
    EXPECT_STREQ(copy, c.expected);
  }
}

TEST(FormatRoman, OutOfRangeGivesEmptyAndKeepsTheContent) {
  // 5332 is the first number past the longest numeral, 5331, which already uses up every step.
  for (const int n : {0, -1, 5332, INT32_MIN}) {
    SCOPED_TRACE(n);
    LibString text("keep");
    EXPECT_STREQ(text.FormatRoman(n), "");
    EXPECT_STREQ(text, "keep");
  }
}

}  // namespace
