// Comparison of list rows by one column, and the per-column direction rules.
#include "catalogue/RowSort.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "catalogue/ParseDate.h"
#include "catalogue/VersionOrder.h"
#include "charset/AsciiCase.h"
#include "charset/DecimalDigits.h"

int64_t ParseLeadingNumber(const char* text) {
  if (!text) return 0;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  const uint64_t magnitude = ReadDecimalDigits(
      &text, negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX});
  return negative ? static_cast<int64_t>(0 - magnitude)
                  : static_cast<int64_t>(magnitude);
}

int64_t CellSortKey(int32_t kind, const char* text) {
  if (kind == SORT_NUMBER) return ParseLeadingNumber(text);
  if (kind != SORT_DATE) return 0;
  DateParts parts;
  ParseDate(text, parts);
  return int64_t{parts.wYear} * 10000 + parts.wMonth * 100 + parts.wDay;
}

namespace {

// A text cell as a sort by two text columns sees it: its first eight
// folded bytes as one number, so that most comparisons are integer ones,
// and the cell itself (in the list, length known) for the rest. Nothing is
// copied: the rest is folded as it is compared.
struct CellKey {
  uint64_t head = 0;
  const char* text = nullptr;
  uint32_t length = 0;
};

uint64_t FoldedHead(std::string_view text) {
  uint64_t head = 0;
  const size_t count = std::min<size_t>(text.size(), 8);
  for (size_t k = 0; k < count; ++k) {
    head |= uint64_t{FoldAscii(static_cast<unsigned char>(text[k]))}
            << (56 - 8 * k);
  }
  return head;
}

CellKey CellKeyOf(std::string_view text) {
  return CellKey{FoldedHead(text), text.data(),
                 static_cast<uint32_t>(text.size())};
}

// CompareNoCase's sign for two texts of known length whose heads are
// equal. Cells that share their text (rows of one folder, one entry) are
// equal at once.
int CompareFolded(const char* x, uint32_t xLength, const char* y,
                  uint32_t yLength) {
  if (x == y && xLength == yLength) return 0;
  const uint32_t count = std::min(xLength, yLength);
  // The equal heads hold the first bytes of both, folded.
  for (uint32_t k = std::min<uint32_t>(count, 8); k < count; ++k) {
    const unsigned char a = FoldAscii(static_cast<unsigned char>(x[k]));
    const unsigned char b = FoldAscii(static_cast<unsigned char>(y[k]));
    if (a != b) return a < b ? -1 : 1;
  }
  return (xLength > yLength) - (xLength < yLength);
}

int CompareCells(const CellKey& x, const CellKey& y) {
  if (x.head != y.head) return x.head < y.head ? -1 : 1;
  return CompareFolded(x.text, x.length, y.text, y.length);
}

// A text cell's key in a sort by one text column: its first eight folded
// bytes and its position (16 bytes); the rest of the text is read from the
// cells and folded as it is compared, so no copy of the texts is made.
struct TextKey {
  uint64_t head;
  int position;
};

// `cellOf(i)` is the text of cell i of `count`.
template <class CellOf>
std::vector<int> SortTextOrder(int count, const CellOf& cellOf,
                               bool descending) {
  std::vector<TextKey> keys(count);
  for (int i = 0; i < count; ++i) keys[i] = TextKey{FoldedHead(cellOf(i)), i};
  // Ties go by old position, which makes the unstable sort stable.
  std::sort(keys.begin(), keys.end(), [&](const TextKey& x, const TextKey& y) {
    int d = x.head < y.head ? -1 : x.head > y.head ? 1 : 0;
    if (d == 0) {
      const std::string_view a = cellOf(x.position);
      const std::string_view b = cellOf(y.position);
      if (a.size() > 8 || b.size() > 8) {
        d = CompareFolded(a.data(), static_cast<uint32_t>(a.size()), b.data(),
                          static_cast<uint32_t>(b.size()));
      }
    }
    if (descending) d = -d;
    return d != 0 ? d < 0 : x.position < y.position;
  });
  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) order[i] = keys[i].position;
  return order;
}

// Each row's rank in `column`: rows with equal texts (without case) share a
// rank, and ranks grow with the text. Neighbouring rows that share their
// cell's text (a folder's rows share their entry) are one run, ranked once,
// so a column of few distinct texts costs a sort of those few.
std::vector<uint32_t> TextRanks(const ReportRows& list, int column) {
  const int count = list.GetRowCount();
  std::vector<uint32_t> runOfRow(count);
  std::vector<CellKey> runs;
  for (int row = 0; row < count; ++row) {
    const std::string_view text = list.GetCellView(row, column);
    if (runs.empty() || runs.back().text != text.data() ||
        runs.back().length != text.size()) {
      runs.push_back(CellKeyOf(text));
    }
    runOfRow[row] = static_cast<uint32_t>(runs.size() - 1);
  }
  std::vector<uint32_t> byText(runs.size());
  std::iota(byText.begin(), byText.end(), 0u);
  std::sort(byText.begin(), byText.end(), [&](uint32_t x, uint32_t y) {
    return CompareCells(runs[x], runs[y]) < 0;
  });
  std::vector<uint32_t> rankOfRun(runs.size());
  uint32_t rank = 0;
  for (size_t i = 0; i < byText.size(); ++i) {
    if (i > 0 && CompareCells(runs[byText[i - 1]], runs[byText[i]]) != 0) {
      ++rank;
    }
    rankOfRun[byText[i]] = rank;
  }
  for (uint32_t& run : runOfRow) run = rankOfRun[run];
  return runOfRow;
}

// A row's key within its group of equal major cells: the minor cell's key
// and the row's position, in 24 bytes.
struct MinorKey {
  uint64_t head;
  const char* text;
  uint32_t length;
  int position;
};

}  // namespace

// The rows are put in groups of equal major cells, in the order of the
// groups' ranks (a counting sort, which keeps each group in row order), and
// only each group is sorted by its minor cells. A listing's groups are its
// folders, so the sorts stay small however many rows there are.
std::vector<int> SortOrderByTwoTexts(const ReportRows& list, int major,
                                     int minor, int32_t minorDirection) {
  const int count = list.GetRowCount();
  // The rows in groups by rank, each group in row order; only the order
  // and the ranks are held for all rows, keys only for one group at a time.
  std::vector<int> order(count);
  std::vector<uint32_t> groupStart;
  {
    const std::vector<uint32_t> ranks = TextRanks(list, major);
    const uint32_t groups =
        count == 0 ? 0 : *std::max_element(ranks.begin(), ranks.end()) + 1;
    groupStart.assign(groups + 1, 0);
    for (uint32_t rank : ranks) ++groupStart[rank + 1];
    std::partial_sum(groupStart.begin(), groupStart.end(), groupStart.begin());
    std::vector<uint32_t> next(groupStart.begin(), groupStart.end() - 1);
    for (int row = 0; row < count; ++row) order[next[ranks[row]]++] = row;
  }
  const int minorSign = minorDirection == 0 ? -1 : 1;
  const auto before = [&](const MinorKey& x, const MinorKey& y) {
    int d = 0;
    if (x.head != y.head) {
      d = x.head < y.head ? -1 : 1;
    } else {
      d = CompareFolded(x.text, x.length, y.text, y.length);
    }
    d *= minorSign;
    return d != 0 ? d < 0 : x.position < y.position;
  };
  std::vector<MinorKey> keys;
  for (size_t group = 0; group + 1 < groupStart.size(); ++group) {
    const uint32_t first = groupStart[group];
    const uint32_t end = groupStart[group + 1];
    if (end - first < 2) continue;
    keys.clear();
    for (uint32_t i = first; i < end; ++i) {
      const std::string_view text = list.GetCellView(order[i], minor);
      keys.push_back(MinorKey{FoldedHead(text), text.data(),
                              static_cast<uint32_t>(text.size()), order[i]});
    }
    std::sort(keys.begin(), keys.end(), before);
    for (uint32_t i = first; i < end; ++i) order[i] = keys[i - first].position;
  }
  return order;
}

namespace {

template <class CellOf>
std::vector<int> SortKeyOrder(int count, const CellOf& cellOf, int32_t kind,
                              bool descending) {
  std::vector<std::pair<int64_t, int>> keys(count);
  std::string text;
  for (int i = 0; i < count; ++i) {
    text.assign(cellOf(i));
    keys[i] = {CellSortKey(kind, text.c_str()), i};
  }
  std::sort(keys.begin(), keys.end(), [&](const auto& x, const auto& y) {
    if (x.first != y.first)
      return descending ? x.first > y.first : x.first < y.first;
    return x.second < y.second;
  });
  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) order[i] = keys[i].second;
  return order;
}

// SortOrder for `count` cells read through `cellOf` (position to text).
template <class CellOf>
std::vector<int> OrderOfCells(int count, const CellOf& cellOf, int32_t kind,
                              int32_t direction) {
  const bool descending = direction == 0;
  if (kind == SORT_TEXT) return SortTextOrder(count, cellOf, descending);
  if (kind == SORT_VERSION) return VersionSortOrder(count, cellOf, descending);
  if (kind == SORT_NUMBER || kind == SORT_DATE) {
    return SortKeyOrder(count, cellOf, kind, descending);
  }
  // Any other kind compares every pair as equal: the order stays.
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

}  // namespace

std::vector<int> SortOrder(const std::vector<std::string_view>& cells,
                           int32_t kind, int32_t direction) {
  return OrderOfCells(
      static_cast<int>(cells.size()), [&](int i) { return cells[i]; }, kind,
      direction);
}

namespace {

// The stable order of rows by their check flags: checked rows first when
// ascending, unchecked first when descending.
std::vector<int> MarkOrder(const ReportRows& list, int32_t direction) {
  const int rows = list.GetRowCount();
  const bool checkedFirst = direction != 0;
  std::vector<int> order;
  order.reserve(rows);
  for (bool checked : {checkedFirst, !checkedFirst}) {
    for (int row = 0; row < rows; ++row)
      if (list.GetCheck(row) == checked) order.push_back(row);
  }
  return order;
}

// What ends a sort by `column`: every other column's direction cleared and
// item data renumbered from 0 in the new order.
void EndSort(ReportRows& list, SortState* sort, int columnCount, int column) {
  for (int i = 0; i < columnCount && i < SORT_STATE_COUNT; ++i) {
    if (i != column) sort[i].nDirection = 0;
  }
  list.NumberItemData();
}

}  // namespace

void SortRowsByColumn(ReportRows& list, SortState* sort, int columnCount,
                      int column) {
  if (column < 0 || column >= columnCount || column >= SORT_STATE_COUNT) return;
  SortState& state = sort[column];
  state.nDirection = 1 - state.nDirection;
  // The column's cells are read from the list as they are compared.
  const auto cellOf = [&](int row) { return list.GetCellView(row, column); };
  list.ApplyOrder(state.nKind == SORT_MARK
                      ? MarkOrder(list, state.nDirection)
                      : OrderOfCells(list.GetRowCount(), cellOf, state.nKind,
                                     state.nDirection));
  EndSort(list, sort, columnCount, column);
}

void SortRowsByTwoColumns(ReportRows& list, SortState* sort, int columnCount,
                          int first, int then) {
  const bool inRange = first >= 0 && first < columnCount &&
                       first < SORT_STATE_COUNT && then >= 0 &&
                       then < columnCount && then < SORT_STATE_COUNT;
  if (!inRange || first == then || sort[first].nKind != SORT_TEXT ||
      sort[then].nKind != SORT_TEXT) {
    SortRowsByColumn(list, sort, columnCount, first);
    SortRowsByColumn(list, sort, columnCount, then);
    return;
  }
  // The first sort flips `first`'s direction and clears `then`'s, so the
  // second always sorts `then` ascending.
  const int32_t firstDirection = 1 - sort[first].nDirection;
  list.ApplyOrder(SortOrderByTwoTexts(list, then, first, firstDirection));
  sort[first].nDirection = firstDirection;
  EndSort(list, sort, columnCount, first);
  sort[then].nDirection = 1;
  EndSort(list, sort, columnCount, then);
}
