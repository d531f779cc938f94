// The comparison written a row at a time, so that a failed write stops it
// early, as the listing does.
#include "cli/DiffCommand.h"

#include <algorithm>
#include <string>

#include "catalogue/CatalogueDiff.h"
#include "catalogue/DiffWriter.h"
#include "catalogue/ExitStatus.h"
#include "text/QuotedName.h"

// Carries out a folder comparison in three steps that hand results on. PairSelections settles one
// listing for both trees, WriteDiff lists and compares them with it, and FinishDiff turns the
// outcome into an exit status. WriteDiff also leaves each scan's problems in its selection, where
// a caller can find them before deciding what to pass as unreadable.
std::string PairSelections(Selection& before, Selection& after,
                           const std::string* asked,
                           ListingSelection& listing) {
  if (!asked) {
    listing = before.Listing();
    return std::string();
  }
  // Both lookups run before either result is tested, so a match in OLD doesn't skip choosing the
  // entry in NEW.
  const bool inOld = before.ChooseEntryNamed(*asked);
  const bool inNew = after.ChooseEntryNamed(*asked);
  if (!inOld && !inNew) {
    return "unknown entry " + QuotedName(*asked) + " in category " +
           QuotedName(CATEGORIES[before.Category()].name);
  }
  listing = inOld ? before.Listing() : after.Listing();
  return std::string();
}

bool WriteDiff(Selection& before, Selection& after,
               const ListingSelection& listing, ListingFormat format, bool all,
               CheckedOutput& out) {
  const CatalogueDiff diff =
      DiffCatalogues(CatalogueQuery{before.IncludeDir(), listing},
                     CatalogueQuery{after.IncludeDir(), listing}, all);
  before.SetScanProblems(diff.oldList.Problems());
  after.SetScanProblems(diff.newList.Problems());
  DiffWriter writer(format, diff.oldList.Rows(), diff.newList.Rows());
  std::string text;
  writer.AppendHeader(text);
  for (const RowDifference& row : diff.differences) {
    // A failed write ends the loop, yet the answer returned below still covers all the
    // differences.
    if (out.Error() != 0) break;
    writer.AppendRow(text, row);
    out.Write(text);
    text.clear();
  }
  writer.AppendFooter(text);
  out.Write(text);
  // With `all` the list holds unchanged rows too, so a non-empty list doesn't prove a change.
  return std::any_of(diff.differences.begin(), diff.differences.end(),
                     [](const RowDifference& row) {
                       return row.change != RowChange::Unchanged;
                     });
}

int FinishDiff(CheckedOutput& out, bool differs, bool strict, bool unreadable) {
  int status = differs ? EXIT_DIFFERENT : EXIT_OK;
  // Under strict, an unreadable item outranks the comparison's answer, and a write failure
  // outranks both.
  if (strict && unreadable) status = EXIT_UNREADABLE;
  // FinishOutput gives 0 for a closed pipe; the comparison's answer stands.
  const int written = FinishOutput(out, status);
  return written == EXIT_WRITE_FAILED ? written : status;
}
