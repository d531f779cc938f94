// --diff: the differences between two include folders, OLD and NEW, for
// one selection, written in the chosen listing format, and the exit status
// that tells a script whether anything changed.
#pragma once

#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/Selection.h"
#include "catalogue/ListingWriter.h"
#include "cli/CheckedOutput.h"

// Chooses one entry for both selections: `asked` (null: OLD's chosen
// item) found by its text in each tree's items, and gives the folders both
// trees are listed from, so that both list the same entry even where the
// items' positions differ or only one tree names it (its rows are then all
// added or all removed). Returns "" or the problem (an entry neither
// knows).
std::string PairSelections(Selection& before, Selection& after,
                           const std::string* asked, ListingSelection& listing);

// Lists both folders at once for `listing`, compares them and writes the
// differences (every row with `all`) to `out`. Each scan's problems join
// its selection's. Returns true when any row was added, removed, renamed or
// changed.
bool WriteDiff(Selection& before, Selection& after,
               const ListingSelection& listing, ListingFormat format, bool all,
               CheckedOutput& out);

// Ends a --diff run that wrote to `out`, with the status diff(1) gives: 0
// when nothing changed, 1 when something did; with `strict`, 4 when
// something in either tree could not be read; 3 when the output could not
// be written. A reader that closed the pipe early does not hide the answer.
int FinishDiff(CheckedOutput& out, bool differs, bool strict, bool unreadable);
