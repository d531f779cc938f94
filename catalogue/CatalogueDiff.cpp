// Two scans side by side: the old tree on a thread of its own while the
// new one is listed on the caller's, so the comparison waits for the slower
// of the two rather than for both in turn.
#include "catalogue/CatalogueDiff.h"

#include <future>

CatalogueDiff DiffCatalogues(const CatalogueQuery& oldQuery,
                             const CatalogueQuery& newQuery,
                             bool withUnchanged) {
  std::future<Catalogue> oldScan = std::async(
      std::launch::async, [&oldQuery] { return ListCatalogue(oldQuery); });
  CatalogueDiff diff;
  diff.newList = ListCatalogue(newQuery);
  diff.oldList = oldScan.get();
  diff.differences =
      DiffRows(diff.oldList.Rows(), diff.newList.Rows(), withUnchanged);
  diff.problems = diff.oldList.Problems();
  diff.problems.insert(diff.problems.end(), diff.newList.Problems().begin(),
                       diff.newList.Problems().end());
  return diff;
}
