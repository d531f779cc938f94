// Comparison of list rows by one column, and the per-column direction rules.
#include "catalogue/RowSort.h"

#include <climits>

#include "catalogue/ParseDate.h"

namespace {

int FoldAscii(unsigned char ch) {
  return (ch >= 'A' && ch <= 'Z') ? ch + ('a' - 'A') : ch;
}

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

int CompareNoCase(const char* left, const char* right) {
  const unsigned char* a =
      reinterpret_cast<const unsigned char*>(left ? left : "");
  const unsigned char* b =
      reinterpret_cast<const unsigned char*>(right ? right : "");
  while (*a && FoldAscii(*a) == FoldAscii(*b)) ++a, ++b;
  return FoldAscii(*a) - FoldAscii(*b);
}

int64_t ParseLeadingNumber(const char* text) {
  if (!text) return 0;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  // Accumulate towards the sign so that INT64_MIN itself is reachable.
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    const int digit = *text - '0';
    if (negative) {
      value = value < (INT64_MIN + digit) / 10 ? INT64_MIN : value * 10 - digit;
    } else {
      value = value > (INT64_MAX - digit) / 10 ? INT64_MAX : value * 10 + digit;
    }
  }
  return value;
}

int64_t CellSortKey(int32_t kind, const char* text) {
  if (kind == SORT_NUMBER) return ParseLeadingNumber(text);
  if (kind != SORT_DATE) return 0;
  DateParts parts;
  ParseDate(text, parts);
  return int64_t{parts.wYear} * 10000 + parts.wMonth * 100 + parts.wDay;
}

SortContext MakeSortContext(const ReportRows& list, int column,
                            SortState& state) {
  SortContext context;
  context.pList = &list;
  context.nColumn = column;
  context.pState = &state;
  const int rows = list.GetRowCount();
  context.texts.resize(rows);
  for (int row = 0; row < rows; ++row) {
    context.texts[row] = list.GetCellText(row, column);
  }
  if (state.nKind == SORT_NUMBER || state.nKind == SORT_DATE) {
    context.keys.resize(rows);
    for (int row = 0; row < rows; ++row) {
      context.keys[row] = CellSortKey(state.nKind, context.texts[row]);
    }
  }
  return context;
}

namespace {

// The cell text of `row` in the sorted column, from the table when it has
// one.
const char* SortText(const SortContext& x, int row) {
  const bool cached = row >= 0 && row < static_cast<int>(x.texts.size());
  return cached ? x.texts[row] : x.pList->GetCellText(row, x.nColumn);
}

int64_t SortKey(const SortContext& x, int row) {
  const bool cached = row >= 0 && row < static_cast<int>(x.keys.size());
  return cached ? x.keys[row] : CellSortKey(x.pState->nKind, SortText(x, row));
}

}  // namespace

int32_t CompareRows(intptr_t first, intptr_t second, intptr_t context) {
  const SortContext& x = *reinterpret_cast<const SortContext*>(context);
  const int a = static_cast<int>(first);
  const int b = static_cast<int>(second);
  int d = 0;
  if (x.pState->nKind == SORT_TEXT) {
    d = Sign(CompareNoCase(SortText(x, a), SortText(x, b)));
  } else if (x.pState->nKind == SORT_NUMBER || x.pState->nKind == SORT_DATE) {
    const int64_t k1 = SortKey(x, a);
    const int64_t k2 = SortKey(x, b);
    d = (k1 > k2) - (k1 < k2);
  }
  return d * (2 * x.pState->nDirection - 1);
}

void SortRowsByColumn(ReportRows& list, SortState* sort, int columnCount,
                      int column) {
  if (column < 0 || column >= columnCount || column >= SORT_STATE_COUNT) return;
  SortState& state = sort[column];
  state.nDirection = 1 - state.nDirection;
  {
    SortContext context = MakeSortContext(list, column, state);
    list.SortItems(&CompareRows, reinterpret_cast<intptr_t>(&context));
  }
  for (int i = 0; i < columnCount && i < SORT_STATE_COUNT; ++i) {
    if (i != column) sort[i].nDirection = 0;
  }
  const int rows = list.GetRowCount();
  for (int row = 0; row < rows; ++row) list.SetItemData(row, row);
}
