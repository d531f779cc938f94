// Digits grouped by threes: separators of any length, signs, both modes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "string/LibString.h"

namespace {

TEST(FormatGrouped, GroupsByThreesAndKeepsTheSign) {
  struct {
    int64_t value;
    const char* separator;
    const char* expected;
  } const cases[] = {
      {0, ",", "0"},
      {999, ",", "999"},
      {1000, " ", "1 000"},
      {100000, ",", "100,000"},
      {123456, ",", "123,456"},
      {1234567, ",", "1,234,567"},
      {1234567, "", "1234567"},
      {1234567, nullptr, "1234567"},
      {1234567, ". ", "1. 234. 567"},
      {-123456, ",", "-123,456"},
      {-1234, ",", "-1,234"},
      {INT64_MIN, ",", "-9,223,372,036,854,775,808"},
      // Trimming takes every byte of the separator off both ends, digits
      // too, and the sign is put back in front of whatever is left.
      {1234561, "1", "234156"},
      {-111, "1", "-"},
      {123, "--", "123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    LibString text;
    const auto bits = static_cast<uint64_t>(c.value);
    text.FormatGrouped(static_cast<uint32_t>(bits),
                       static_cast<uint32_t>(bits >> 32), c.separator, 1);
    EXPECT_STREQ(text, c.expected);
  }
}

// The digits of |value| with `separator` before every group of three from
// the right but the first, and the sign in front.
std::string GroupedByHand(int64_t value, char separator) {
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                       : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

TEST(FormatGrouped, EveryLengthAgreesWithGroupingByHand) {
  // Both sides of every power of ten, both signs: every digit count, every
  // size of the first group and every length of the text, short and long.
  std::vector<int64_t> values = {0, 1, -1, INT64_MAX, INT64_MIN};
  for (int64_t power = 10; power <= INT64_MAX / 10; power *= 10) {
    for (int64_t v : {power - 1, power, power + 1, 7 * power + 5}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  LibString text("a previous text");
  for (int64_t value : values) {
    for (const char* separator : {",", " ", "\xA0"}) {
      SCOPED_TRACE(value);
      const auto bits = static_cast<uint64_t>(value);
      const LibString copy = text.FormatGrouped(
          static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32),
          separator, 1);
      const std::string expected = GroupedByHand(value, separator[0]);
      EXPECT_EQ(std::string(text), expected);
      EXPECT_EQ(text.GetLength(), static_cast<int>(expected.size()));
      EXPECT_EQ(std::string(copy), expected);
    }
  }
}

TEST(FormatGrouped, ModeZeroCountsTheHighWordInMilliards) {
  LibString text;
  EXPECT_STREQ(text.FormatGrouped(5, 1, ",", 0), "1,000,000,005");
}

}  // namespace
