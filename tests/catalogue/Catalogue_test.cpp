// Scans of the shared small tree into rows as the list shows them after a
// scan: which files, which cells, in which order, with which flags.
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/Selection.h"
#include "tests/catalogue/CatalogueTree.h"

namespace {

using Texts = std::vector<std::string>;

// "entry|file" per row, in list order.
Texts EntryAndFile(const Catalogue& catalogue) {
  Texts rows;
  for (int row = 0; row < catalogue.RowCount(); ++row) {
    rows.push_back(
        std::string(catalogue.Rows().GetCellText(row, COLUMN_ENTRY)) + "|" +
        catalogue.Rows().GetCellText(row, COLUMN_FILE));
  }
  return rows;
}

// The scan of `category` with the entry item `entry` of its selector.
Catalogue ListWithEntry(const std::string& root, int category,
                        const char* entry) {
  // FillEntries comes before the choice by name, and Listing is read last so that it reflects the
  // choice. A null `entry` leaves the preselection in force. An unknown name is recorded as a
  // failure, but the scan still runs, as a function that returns a value cannot use ASSERT.
  Selection selection;
  selection.Open(root, category);
  selection.FillEntries();
  if (entry) EXPECT_TRUE(selection.ChooseEntryNamed(entry)) << entry;
  return ListCatalogue(CatalogueQuery{root, selection.Listing()});
}

}  // namespace

TEST(Catalogue, CrtRowsComeByEntryThenFileWithTheirCells) {
  CatalogueTree tree;
  CatalogueQuery query;
  query.includeDir = tree.Path();
  const Catalogue catalogue = ListCatalogue(query);
  // Files directly in the category folder come first, with an empty entry. Names are ordered
  // without regard to case: a.h stands before B.cpp, though by byte value "B" would precede "a".
  const Texts expected[] = {
      {"", "CrtTop.h", "", "01.05.2021", "", "9"},
      {"alpha", "a.h", "1.02", "02.01.2020", "", "100"},
      {"alpha", "B.cpp", "", "01.02.2020", "", "80"},
      {"beta", "Beta.h", "2.5", "31.12.2019", "", "1000"},
      {"beta\\deep", "d.h", "", "15.07.2022", "", "20"},
  };
  // Stops the test on a wrong count, since the loop below reads five rows by index.
  ASSERT_EQ(catalogue.RowCount(), 5);
  for (int row = 0; row < 5; ++row) {
    Texts cells;
    for (int column = 0; column < FILE_COLUMN_COUNT; ++column)
      cells.push_back(catalogue.Rows().GetCellText(row, column));
    EXPECT_EQ(cells, expected[row]) << "row " << row;
    // Straight after a scan the item data equals the row's position.
    EXPECT_EQ(catalogue.Rows().GetItemData(row), row);
  }
  // A scan leaves its rows checked.
  EXPECT_EQ(catalogue.CheckedCount(), 5);
  // After a scan the Entry column is ascending, so its next click descends.
  EXPECT_EQ(catalogue.SortStates()[COLUMN_ENTRY].nDirection, 1);
  for (int column = 1; column < FILE_COLUMN_COUNT; ++column)
    EXPECT_EQ(catalogue.SortStates()[column].nDirection, 0) << column;
  EXPECT_TRUE(catalogue.Problems().empty());
}

TEST(Catalogue, SelectionsChooseTheRows) {
  CatalogueTree tree;
  struct Case {
    int category;
    const char* entry;  // null: the selector's preselection
    Texts rows;
  };
  // An entry brings its subfolders along, as beta does with beta\deep. Entries are relative to the
  // category's folder, so the same alpha files appear under "alpha" in CRT but under "crt\alpha"
  // in ALL. With null, API lists Net alone and leaves out zeta, which "<all>" includes.
  const Case cases[] = {
      {CATEGORY_CRT, "beta", {"beta|Beta.h", "beta\\deep|d.h"}},
      {CATEGORY_API, nullptr, {"Net|n.cpp", "Net|n.h"}},
      {CATEGORY_API, "<all>", {"Net|n.cpp", "Net|n.h", "zeta|z.h"}},
      {CATEGORY_MFC, nullptr, {"Grid|g.h"}},
      {CATEGORY_LIB, nullptr, {"|t.lib"}},
      {CATEGORY_ROOT,
       nullptr,
       {"|MfcTarn.h", "|root.h", "|StdTarn.h", "_private|p.h"}},
      {CATEGORY_ALL,
       "<root>",
       {"|MfcTarn.h", "|root.h", "|StdTarn.h", "_private|p.h"}},
      {CATEGORY_ALL, "crt\\alpha", {"crt\\alpha|a.h", "crt\\alpha|B.cpp"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryAndFile(ListWithEntry(tree.Path(), c.category, c.entry)),
              c.rows)
        << CATEGORIES[c.category].name << " " << (c.entry ? c.entry : "-");
  }
}

TEST(Catalogue, MarksAndSortsWorkOnTheScannedRows) {
  CatalogueTree tree;
  CatalogueQuery query;
  query.includeDir = tree.Path();
  Catalogue catalogue = ListCatalogue(query);
  // Row 1 is alpha|a.h with 100 bytes.
  catalogue.SetChecked(1, false);
  EXPECT_EQ(catalogue.CheckedCount(), 4);
  catalogue.SortByColumn(COLUMN_SIZE);  // ascending by number, flags move along
  // Sizes now run 9, 20, 80, 100, 1000; compared as text, 100 and 1000 would come before 20.
  EXPECT_EQ(EntryAndFile(catalogue),
            Texts({"|CrtTop.h", "beta\\deep|d.h", "alpha|B.cpp", "alpha|a.h",
                   "beta|Beta.h"}));
  // The cleared mark has followed a.h from row 1 to row 3.
  EXPECT_FALSE(catalogue.IsChecked(3));
  catalogue.SetAllChecked(false);
  EXPECT_EQ(catalogue.CheckedCount(), 0);
}

TEST(Catalogue, MissingFolderGivesNoRows) {
  CatalogueQuery query;
  // "gone" is never created in the temporary tree, so the scan must cope with a folder that does
  // not exist and return an empty list.
  query.includeDir = TempTree().Path("gone");
  EXPECT_EQ(ListCatalogue(query).RowCount(), 0);
}
