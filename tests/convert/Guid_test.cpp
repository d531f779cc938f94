// GUID records as braced text.
#include "convert/Guid.h"

#include <gtest/gtest.h>

namespace {

// Pins the layout: three integers as 8, 4 and 4 digits, then the eight bytes in order, two before
// the last dash and six after, 38 characters with the braces.
TEST(FormatGuid, BracedUpperCaseGroups) {
  const GuidRecord zero{};
  EXPECT_STREQ(FormatGuid(zero), "{00000000-0000-0000-0000-000000000000}");
  const GuidRecord unknown{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  EXPECT_STREQ(FormatGuid(unknown), "{00000000-0000-0000-C000-000000000046}");
  const GuidRecord mixed{
      0x1234ABCD, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0xFF}};
  const LibString text = FormatGuid(mixed);
  EXPECT_STREQ(text, "{1234ABCD-9ABC-DEF0-0102-0304050607FF}");
  EXPECT_EQ(text.GetLength(), 38);
}

}  // namespace
