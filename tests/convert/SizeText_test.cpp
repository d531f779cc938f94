// Byte counts as text: the unit boundaries, rounding and negative counts.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "string/LibString.h"

namespace {

// Checks FormatSize, which takes a 64-bit count as two 32-bit halves, against fixed texts and then
// against a reference built on double arithmetic. The unit follows from the unrounded count, so
// 1048575 stays in Kb and reads "1024.00 Kb". Tb is the largest unit, so 2^50 reads "1024.00 Tb".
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
    // Going through unsigned makes the split well defined for negative counts: -4294967196 has the
    // low half 100 and the high half 0xFFFFFFFF.
    const auto bits = static_cast<uint64_t>(c.size);
    const LibString copy =
        text.FormatSize(static_cast<uint32_t>(bits),
                        static_cast<uint32_t>(bits >> 32), c.language);
    // The string holds code page 1251, while the expected texts are UTF-8 literals.
    EXPECT_EQ(Cp1251ToUtf8(text.GetText()), c.utf8);
    EXPECT_STREQ(copy, text);
  }
}

// The amount as the C library rounds the double quotient to two places.
std::string ByDouble(int64_t size, int shift) {
  char text[40];
  // Dividing by a power of two is exact here, so only the conversion to double can round. 1152 /
  // 1024 is exactly 1.125, a true tie.
  const double amount = static_cast<double>(size) / std::ldexp(1.0, shift);
  char* end = std::to_chars(text, text + sizeof text, amount,
                            std::chars_format::fixed, 2)
                  .ptr;
  return std::string(text, end) + " " +
         (shift == 40 ? "Tb" : shift == 30 ? "Gb" : shift == 20 ? "Mb" : "Kb");
}

TEST(FormatSize, RoundsTwoPlacesAsTheDoubleQuotient) {
  // Ties (1.125, 1.375 Kb), counts past a double's 53 bits, and random
  // counts of every unit.
  std::vector<int64_t> sizes = {1152,          1408,    1034,   1029,
                                (1LL << 53) + 1, (1LL << 62) + 12345,
                                INT64_MAX,     (1LL << 40) * 3 / 2 + 5};
  std::mt19937_64 random(31);
  for (int i = 0; i < 4000; ++i) {
    // Between 10 and 62 bits, so that every unit comes up and the value stays positive.
    const int bits = 10 + static_cast<int>(random() % 53);
    // The shift keeps the top `bits` bits. Setting bit 10 makes each count at least 1024, as
    // ByDouble knows no unit below Kb.
    sizes.push_back(static_cast<int64_t>(random() >> (64 - bits)) | (1LL << 10));
  }
  for (const int64_t size : sizes) {
    SCOPED_TRACE(size);
    const int shift = size >= 1LL << 40 ? 40 : size >= 1LL << 30 ? 30
                      : size >= 1LL << 20 ? 20 : 10;
    LibString text;
    const auto bits = static_cast<uint64_t>(size);
    text.FormatSize(static_cast<uint32_t>(bits),
                    static_cast<uint32_t>(bits >> 32), 0);
    EXPECT_EQ(std::string(text.GetText()), ByDouble(size, shift));
  }
}

}  // namespace
