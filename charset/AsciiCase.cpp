// The product's one ASCII case-insensitive comparison.
#include "charset/AsciiCase.h"

#include <algorithm>

// The string_view overload does the folding comparison, and the other functions build on its
// result.
int CompareNoCaseAscii(const char* left, const char* right) {
  return CompareNoCaseAscii(std::string_view(left ? left : ""),
                            std::string_view(right ? right : ""));
}

int CompareNoCaseAscii(std::string_view left, std::string_view right) {
  const size_t common = std::min(left.size(), right.size());
  for (size_t i = 0; i < common; ++i) {
    // Unsigned bytes promoted to int keep 0xE0 after 'z' and cannot wrap.
    const int difference = FoldAscii(static_cast<unsigned char>(left[i])) -
                           FoldAscii(static_cast<unsigned char>(right[i]));
    if (difference != 0) return difference;
  }
  // The common part is equal, so length decides: "ab" against "abc" gives 0 - 1 = -1.
  return (left.size() > common) - (right.size() > common);
}

bool EqualNoCaseAscii(std::string_view left, std::string_view right) {
  return left.size() == right.size() && CompareNoCaseAscii(left, right) == 0;
}

bool NameSortsBefore(std::string_view left, std::string_view right) {
  const int folded = CompareNoCaseAscii(left, right);
  // Raw bytes break the tie, so "A" precedes "a" and only identical texts are unordered.
  return folded != 0 ? folded < 0 : left < right;
}
