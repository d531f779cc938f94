// The oracle that the list's keyed sorts are checked against: the platform
// list's callback sort, one comparison at a time, with the dialog's
// comparison read straight from the cells (_stricmp for text, the parsed
// number or date for the other kinds, the sign turned by the direction).
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "catalogue/ReportRows.h"
#include "catalogue/RowSort.h"

// _stricmp: ASCII capitals compared as small letters, unsigned bytes, the
// shorter text first when one is a prefix of the other; null counts as "".
inline int ReferenceCompareNoCase(const char* left, const char* right) {
  const unsigned char* a =
      reinterpret_cast<const unsigned char*>(left ? left : "");
  const unsigned char* b =
      reinterpret_cast<const unsigned char*>(right ? right : "");
  auto fold = [](unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch + 32) : ch;
  };
  for (;; ++a, ++b) {
    const int d = fold(*a) - fold(*b);
    if (d != 0 || *a == 0) return d;
  }
}

// What one callback sort compares by.
struct ReferenceSortContext {
  const ReportRows* list;
  int column;
  SortState state;
};

// The comparison callback: `first` and `second` are row positions (item
// data at the start of the sort), `context` a ReferenceSortContext's
// address. Negative when `first` goes before `second`, 0 when equal.
inline int32_t ReferenceCompareRows(intptr_t first, intptr_t second,
                                    intptr_t context) {
  const auto& x = *reinterpret_cast<const ReferenceSortContext*>(context);
  const char* a = x.list->GetCellText(static_cast<int>(first), x.column);
  const char* b = x.list->GetCellText(static_cast<int>(second), x.column);
  int d = 0;
  if (x.state.nKind == SORT_TEXT) {
    const int c = ReferenceCompareNoCase(a, b);
    d = (c > 0) - (c < 0);
  } else if (x.state.nKind == SORT_NUMBER || x.state.nKind == SORT_DATE) {
    const int64_t k1 = CellSortKey(x.state.nKind, a);
    const int64_t k2 = CellSortKey(x.state.nKind, b);
    d = (k1 > k2) - (k1 < k2);
  }
  return d * (2 * x.state.nDirection - 1);
}

using ReferenceCompare = int32_t (*)(intptr_t first, intptr_t second,
                                     intptr_t context);

// Orders the rows by `compare` on their item data, keeping rows that compare
// equal in their present order (the platform list's sort), through
// ReportRows::ApplyOrder, so LastSortOrder() tells the order.
inline void SortByCallback(ReportRows& rows, ReferenceCompare compare,
                           intptr_t context) {
  std::vector<int> order(rows.GetRowCount());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
    return compare(rows.GetItemData(left), rows.GetItemData(right), context) <
           0;
  });
  rows.ApplyOrder(std::move(order));
}
