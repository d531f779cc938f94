// Digits grouped by threes: separators of any length, signs, both modes.
#include <gtest/gtest.h>

#include <cstdint>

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

TEST(FormatGrouped, ModeZeroCountsTheHighWordInMilliards) {
  LibString text;
  EXPECT_STREQ(text.FormatGrouped(5, 1, ",", 0), "1,000,000,005");
}

}  // namespace
