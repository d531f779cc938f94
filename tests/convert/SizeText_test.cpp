// Byte counts as text: the unit boundaries, rounding and negative counts.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/CodePage.h"
#include "string/LibString.h"

namespace {

TEST(FormatSize, PicksTheUnitBeforeRounding) {
  struct {
    int64_t size;
    int language;
    const char* utf8;
  } const cases[] = {
      {0, 0, "0 bytes"},
      {1023, 0, "1023 bytes"},
      {500, 1, "500 байт"},
      {1024, 0, "1.00 Kb"},
      {1536, 0, "1.50 Kb"},
      {1536, 1, "1.50 КБ"},
      {1048575, 0, "1024.00 Kb"},
      {int64_t{1} << 20, 0, "1.00 Mb"},
      {int64_t{1} << 30, 1, "1.00 ГБ"},
      {1000000000000, 0, "931.32 Gb"},
      {int64_t{1} << 40, 1, "1.00 ТБ"},
      {int64_t{1} << 50, 0, "1024.00 Tb"},
      {-1, 0, "-1 bytes"},
      {-4294967196, 0, "100 bytes"},  // the low word alone, as a signed int
      {-4294967297, 1, "-1 байт"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    LibString text;
    const auto bits = static_cast<uint64_t>(c.size);
    const LibString copy =
        text.FormatSize(static_cast<uint32_t>(bits),
                        static_cast<uint32_t>(bits >> 32), c.language);
    EXPECT_EQ(Cp1251ToUtf8(text.GetText()), c.utf8);
    EXPECT_STREQ(copy, text);
  }
}

}  // namespace
