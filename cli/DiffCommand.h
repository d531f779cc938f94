// --diff: the differences between two include folders, OLD and NEW, for
// one selection, written in the chosen listing format, and the exit status
// that tells a script whether anything changed.
#pragma once

#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/ListingWriter.h"
#include "cli/CheckedOutput.h"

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
