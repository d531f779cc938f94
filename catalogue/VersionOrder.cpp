// Version texts compared piece by piece: numbers as numbers, the rest as
// text, and the sort of a column of them.
#include "catalogue/VersionOrder.h"

#include <algorithm>
#include <numeric>

#include "charset/AsciiCase.h"

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsSeparator(char ch) { return ch == '.' || ch == '-'; }

// One piece of a version: a run of digits or a run of other characters.
struct Piece {
  std::string_view text;
  bool number = false;
};

// Takes the next piece from `rest`, skipping the separators before it;
// false when only separators (or nothing) are left.
bool NextPiece(std::string_view& rest, Piece& piece) {
  size_t start = 0;
  while (start < rest.size() && IsSeparator(rest[start])) ++start;
  if (start == rest.size()) return false;
  piece.number = IsDigit(rest[start]);
  size_t end = start + 1;
  while (end < rest.size() && !IsSeparator(rest[end]) &&
         IsDigit(rest[end]) == piece.number) {
    ++end;
  }
  piece.text = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return true;
}

// Two digit runs as numbers of any length: without their leading zeros the
// longer is the larger, and runs of one length compare digit by digit.
int CompareNumbers(std::string_view left, std::string_view right) {
  const auto significant = [](std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view()
                                           : digits.substr(first);
  };
  left = significant(left);
  right = significant(right);
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  return left.compare(right);
}

int ComparePieces(const Piece& left, const Piece& right) {
  if (left.number != right.number) return left.number ? -1 : 1;
  return left.number ? CompareNumbers(left.text, right.text)
                     : CompareNoCaseAscii(left.text, right.text);
}

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

int CompareVersions(std::string_view left, std::string_view right) {
  if (left.empty() || right.empty()) {
    return static_cast<int>(left.empty()) - static_cast<int>(right.empty());
  }
  std::string_view leftRest = left;
  std::string_view rightRest = right;
  Piece leftPiece;
  Piece rightPiece;
  for (;;) {
    const bool leftHas = NextPiece(leftRest, leftPiece);
    const bool rightHas = NextPiece(rightRest, rightPiece);
    if (!leftHas || !rightHas) {
      if (leftHas != rightHas) return leftHas ? 1 : -1;
      break;
    }
    const int d = ComparePieces(leftPiece, rightPiece);
    if (d != 0) return Sign(d);
  }
  const int d = CompareNoCaseAscii(left, right);
  return d != 0 ? Sign(d) : Sign(left.compare(right));
}

std::vector<int> VersionSortOrder(const std::vector<std::string_view>& cells,
                                  bool descending) {
  return VersionSortOrder(
      static_cast<int>(cells.size()), [&](int i) { return cells[i]; },
      descending);
}

std::vector<int> VersionSortOrder(
    int count, const std::function<std::string_view(int)>& cellOf,
    bool descending) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    const std::string_view a = cellOf(x);
    const std::string_view b = cellOf(y);
    // Empty last in both directions, so it is decided before the direction.
    if (a.empty() || b.empty()) return b.empty() && !a.empty();
    const int d = CompareVersions(a, b);
    return descending ? d > 0 : d < 0;
  });
  return order;
}
