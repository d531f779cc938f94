// ASCII case folding, the case-insensitive comparisons and the listing order.
#include "charset/AsciiCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The comparison tables record only a direction, so differences of any size collapse to -1, 0 or
// 1: 32 becomes 1 - 0 = 1.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(FoldAscii, MapsOnlyTheAsciiCapitals) {
  for (int ch = 0; ch < 256; ++ch) {
    SCOPED_TRACE(ch);
    const bool capital = ch >= 'A' && ch <= 'Z';
    // 'A' (65) must give 65 + 32 = 97, while its neighbour '@' (64) and '[' (91), just past 'Z',
    // must come back unchanged.
    EXPECT_EQ(FoldAscii(static_cast<unsigned char>(ch)),
              capital ? ch + ('a' - 'A') : ch);
  }
}

TEST(CompareNoCaseAscii, FoldsAsciiLettersOnlyAndReadsBytesUnsigned) {
  struct {
    const char* left;
    const char* right;
    int sign;
  } const cases[] = {
      {"Stdio.H", "stdio.h", 0},
      {"", "", 0},
      {"abc", "ABD", -1},
      {"ab", "abc", -1},     // a prefix sorts first
      {"_", "B", -1},        // folds to lower case: '_' (0x5F) < 'b'
      {"\xC0", "\xE0", -1},  // Cyrillic capitals are not folded
      {"\x80", "z", 1},      // bytes above 127 sort after ASCII
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " | " + c.right);
    EXPECT_EQ(Sign(CompareNoCaseAscii(c.left, c.right)), c.sign);
    // The pointer and view overloads run through the same rows, so they cannot drift apart
    // unnoticed.
    EXPECT_EQ(Sign(CompareNoCaseAscii(std::string_view(c.left),
                                      std::string_view(c.right))),
              c.sign);
    EXPECT_EQ(EqualNoCaseAscii(c.left, c.right), c.sign == 0);
  }
}

TEST(CompareNoCaseAscii, NullCountsAsEmptyAndNulsCompareAsBytes) {
  EXPECT_EQ(CompareNoCaseAscii(nullptr, ""), 0);
  EXPECT_LT(CompareNoCaseAscii(nullptr, "a"), 0);
  using std::literals::string_view_literals::operator""sv;
  // The sv suffix keeps the length, so the bytes after the NUL count; as plain C strings both
  // sides would end at "a" and tie.
  EXPECT_LT(CompareNoCaseAscii("a\0a"sv, "a\0b"sv), 0);
  EXPECT_FALSE(EqualNoCaseAscii("a\0"sv, "a"sv));
}

TEST(NameSortsBefore, FoldedOrderFirstThenRawBytes) {
  std::vector<std::string> names = {"b", "B", "a", "A", "ab", "\xE0", "\xC0"};
  // "B" and "b" tie when folded, and the raw bytes 0x42 < 0x62 put the capital first. Without that
  // tie-break std::sort, which is not stable, could leave either order.
  std::sort(names.begin(), names.end(), NameSortsBefore);
  const std::vector<std::string> expected = {"A", "a",    "ab",  "B",
                                             "b", "\xC0", "\xE0"};
  EXPECT_EQ(names, expected);
  // std::sort needs a strict order: an element must never sort before itself.
  EXPECT_FALSE(NameSortsBefore("a", "a"));
}

}  // namespace
