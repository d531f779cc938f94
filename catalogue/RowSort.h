// Ordering the file list by one column: the comparison and the direction
// rules, kept apart from any widget so that they can be checked alone.
//
// Each column carries a SortState. A sort by column c first flips c's
// direction (1 ascending, 0 descending), sorts stably, then sets every other
// column's direction to 0 and renumbers the rows' item data 0, 1, 2, ... so
// that item data equals position when the next sort begins.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogue/ReportRows.h"

enum SortKind : int32_t {
  SORT_TEXT = 0,    // ASCII letters without case, then unsigned bytes
  SORT_NUMBER = 1,  // leading decimal number, as 64-bit values
  SORT_DATE = 3,    // ParseDate's year, month and day; unreadable is 0
  SORT_VERSION = 4,  // CompareVersions (VersionOrder.h), empty cells last
  SORT_MARK = 5,     // the row's check flag: checked rows first
};

// One column's sort direction and kind.
struct SortState {
  int32_t nDirection;
  int32_t nKind;
};

// Descriptors kept per list, one for every column a list can have.
inline constexpr int SORT_STATE_COUNT = 16;

// The sort key of one cell under `kind`: the number, or the date packed as
// year * 10000 + month * 100 + day; 0 for text that holds neither (and
// always 0 for SORT_TEXT, which compares the texts themselves).
int64_t CellSortKey(int32_t kind, const char* text);

// The leading number of a text as atoi reads it (blanks, sign, digits), in
// 64 bits, clamped to the 64-bit range; 0 when there are no digits.
int64_t ParseLeadingNumber(const char* text);

// The stable order of `cells` under `kind` and `direction` (1 ascending, 0
// descending; ascending puts texts in _stricmp order, numbers and dates by
// their keys): the old positions by new
// position. Each cell's key is made once (folded text, number or date), so
// the sort costs O(n log n) key comparisons.
std::vector<int> SortOrder(const std::vector<std::string_view>& cells,
                           int32_t kind, int32_t direction);

// Sorts `list` by `column` with the direction rules above. `sort` holds
// SORT_STATE_COUNT descriptors; columns outside 0..columnCount-1 do nothing.
void SortRowsByColumn(ReportRows& list, SortState* sort, int columnCount,
                      int column);

// The stable order of rows by `major` ascending, rows equal there by
// `minor` (1 ascending, 0 descending), rows equal in both by their present
// position: the order of a stable sort by `minor` followed by a stable sort
// by `major`, in one sort. Both are compared as text columns.
std::vector<int> SortOrderByTwoTexts(const ReportRows& list, int major,
                                     int minor, int32_t minorDirection);

// The same rows, order, directions and item data as SortRowsByColumn(first)
// followed by SortRowsByColumn(then), with a single sort when both columns
// are text columns.
void SortRowsByTwoColumns(ReportRows& list, SortState* sort, int columnCount,
                          int first, int then);
