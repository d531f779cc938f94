// The comparison written a row at a time, so that a failed write stops it
// early, as the listing does.
#include "cli/DiffCommand.h"

#include <algorithm>
#include <string>

#include "catalogue/CatalogueDiff.h"
#include "catalogue/DiffWriter.h"
#include "catalogue/ExitStatus.h"
#include "text/QuotedName.h"

namespace {

const std::string& ItemAt(const EntryChoice& choice, int index) {
  static const std::string kNone;
  return index >= 0 && index < static_cast<int>(choice.items.size())
             ? choice.items[index]
             : kNone;
}

}  // namespace

std::string PairSelections(int category, const EntryChoice& oldEntries,
                           const EntryChoice& newEntries,
                           const std::string* asked, CatalogueQuery& oldQuery,
                           CatalogueQuery& newQuery) {
  int oldIndex = oldEntries.selected;
  int newIndex = newEntries.selected;
  if (asked) {
    oldIndex = FindEntry(oldEntries, *asked);
    newIndex = FindEntry(newEntries, *asked);
    if (oldIndex < 0 && newIndex < 0) {
      return "unknown entry " + QuotedName(*asked) + " in category " +
             QuotedName(CATEGORIES[category].name);
    }
  } else if (oldIndex >= 0) {
    newIndex = FindEntry(newEntries, ItemAt(oldEntries, oldIndex));
  }
  // The item's own bytes, as the tree that knows it spells it.
  const std::string text = oldIndex >= 0 ? ItemAt(oldEntries, oldIndex)
                                         : ItemAt(newEntries, newIndex);
  if (oldIndex < 0) oldIndex = newIndex;
  if (newIndex < 0) newIndex = oldIndex;
  oldQuery.selection = MakeSelection(category, oldIndex, text);
  newQuery.selection = MakeSelection(category, newIndex, text);
  return std::string();
}

bool WriteDiff(const CatalogueQuery& oldQuery, const CatalogueQuery& newQuery,
               ListingFormat format, bool all,
               std::vector<ReadProblem>& problems, CheckedOutput& out) {
  const CatalogueDiff diff = DiffCatalogues(oldQuery, newQuery, all);
  problems.insert(problems.end(), diff.problems.begin(), diff.problems.end());
  DiffWriter writer(format, diff.oldList.Rows(), diff.newList.Rows());
  std::string text;
  writer.AppendHeader(text);
  for (const RowDifference& row : diff.differences) {
    if (out.Error() != 0) break;
    writer.AppendRow(text, row);
    out.Write(text);
    text.clear();
  }
  writer.AppendFooter(text);
  out.Write(text);
  return std::any_of(diff.differences.begin(), diff.differences.end(),
                     [](const RowDifference& row) {
                       return row.change != RowChange::Unchanged;
                     });
}

int FinishDiff(CheckedOutput& out, bool differs, bool strict, bool unreadable) {
  int status = differs ? EXIT_DIFFERENT : EXIT_OK;
  if (strict && unreadable) status = EXIT_UNREADABLE;
  // FinishOutput gives 0 for a closed pipe; the comparison's answer stands.
  const int written = FinishOutput(out, status);
  return written == EXIT_WRITE_FAILED ? written : status;
}
