// --diff: the differences between two include folders, OLD and NEW, for
// one selection, written in the chosen listing format, and the exit status
// that tells a script whether anything changed.
#pragma once

#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/EntryList.h"
#include "catalogue/ListingWriter.h"
#include "cli/CheckedOutput.h"

// Sets the selections of `oldQuery` and `newQuery` for `category` and one
// entry: `asked` (null: OLD's preselected item), found by its text in each
// tree's items, so that both list the same entry even where the items'
// positions differ. An entry only one tree knows selects by that tree's
// item in the other as well, where it finds nothing: its rows are all
// added or all removed. Returns "" or the problem (an entry neither knows).
std::string PairSelections(int category, const EntryChoice& oldEntries,
                           const EntryChoice& newEntries,
                           const std::string* asked, CatalogueQuery& oldQuery,
                           CatalogueQuery& newQuery);

// Lists both folders at once, compares them and writes the differences
// (every row with `all`) to `out`. The scans' problems join `problems`.
// Returns true when any row was added, removed, renamed or changed.
bool WriteDiff(const CatalogueQuery& oldQuery, const CatalogueQuery& newQuery,
               ListingFormat format, bool all,
               std::vector<ReadProblem>& problems, CheckedOutput& out);

// Ends a --diff run that wrote to `out`, with the status diff(1) gives: 0
// when nothing changed, 1 when something did; with `strict`, 4 when
// something in either tree could not be read; 3 when the output could not
// be written. A reader that closed the pipe early does not hide the answer.
int FinishDiff(CheckedOutput& out, bool differs, bool strict, bool unreadable);
