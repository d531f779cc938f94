// What changed between two releases of the library: both include folders
// listed at once for the same selection, exactly as the file list would
// hold them, and their rows compared.
#pragma once

#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/RowDiff.h"

struct CatalogueDiff {
  Catalogue oldList;
  Catalogue newList;
  // Positions in oldList's and newList's rows, in the new list's order.
  std::vector<RowDifference> differences;
  // What could not be read: the old tree's problems, then the new one's.
  std::vector<ReadProblem> problems;
};

// Lists `oldQuery` and `newQuery`, each on its own thread with the readers
// the listing uses, and compares the rows (DiffRows).
CatalogueDiff DiffCatalogues(const CatalogueQuery& oldQuery,
                             const CatalogueQuery& newQuery,
                             bool withUnchanged);
