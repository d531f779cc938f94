// The decimal-digit reader: values, where the cursor ends, and saturation.
#include "charset/DecimalDigits.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

TEST(DecimalDigits, ReadsTheWholeRunAndSaturates) {
  struct Case {
    const char* text;
    uint64_t limit;
    uint64_t value;
    int consumed;
  } cases[] = {
      {"", 100, 0, 0},                             // empty run: 0, cursor stays
      {"x12", 100, 0, 0},                          // not at a digit
      {"0042z", 100, 42, 4},                       // leading zeros
      {"100", 100, 100, 3},                        // exactly the limit
      {"101", 100, 100, 3},                        // one past: saturates
      {"99999999999999999999999+", 100, 100, 23},  // the rest is consumed
      {"12a3", 100, 12, 2},                        // stops at a non-digit
      {"\2631", 100, 0, 0},  // a Cyrillic letter (0xB3) is no digit
      {"18446744073709551615", UINT64_MAX, UINT64_MAX, 20},
      {"18446744073709551616", UINT64_MAX, UINT64_MAX, 20},
      {"9223372036854775808", uint64_t{1} << 63, uint64_t{1} << 63, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const char* cursor = c.text;
    EXPECT_EQ(ReadDecimalDigits(&cursor, c.limit), c.value);
    EXPECT_EQ(cursor - c.text, c.consumed);
  }
}

TEST(DecimalDigits, IntFormSaturatesAtIntMax) {
  const char* text = "2147483647 2147483648";
  EXPECT_EQ(ReadDecimalInt(&text), INT_MAX);
  EXPECT_EQ(*text, ' ');
  ++text;
  EXPECT_EQ(ReadDecimalInt(&text), INT_MAX);
  EXPECT_EQ(*text, '\0');
}
