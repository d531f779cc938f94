// What changed between two listings of the library: the rows of an old and
// a new listing, each already in the list's order (by Entry, then File, as
// the scan leaves them), matched by entry and file name in one pass.
//
// Names match as folder listings order them: ASCII letters without case,
// then raw bytes. A row whose names differ from its match only in case is a
// rename; a row gone from one entry whose file name turns up, once, as a
// new row of another entry is a move, reported on both sides so that a
// script can pair them. Matched rows whose version, date or size differ
// are changed.
#pragma once

#include <string_view>
#include <vector>

#include "catalogue/ReportRows.h"

enum class RowChange {
  Added,
  Removed,
  MovedOut,  // removed here, the same file name added in another entry
  MovedIn,   // the other half of MovedOut
  Renamed,   // the same names but for the case of ASCII letters
  Changed,   // the same names; version, date or size differ
  Unchanged,
};

// The word listings write for `change`: "added", "removed", "moved-out",
// "moved-in", "renamed", "changed" or "unchanged".
std::string_view RowChangeWord(RowChange change);

// One reported row: positions in the old and the new rows; -1 for the side
// a row is missing from (the new side of Removed and MovedOut, the old
// side of Added and MovedIn).
struct RowDifference {
  RowChange change = RowChange::Unchanged;
  int oldRow = -1;
  int newRow = -1;
};

// The differences between `oldRows` and `newRows` (cells as the file list
// holds them) in the new list's order, each removed row where it would
// stand among the new rows; unchanged rows only with `withUnchanged`.
// Linear in the rows when both come in the list's order (as a scan leaves
// them); rows in any other order are put in it first.
std::vector<RowDifference> DiffRows(const ReportRows& oldRows,
                                    const ReportRows& newRows,
                                    bool withUnchanged);
