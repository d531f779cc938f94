// One scan of the library as the file list shows it: the columns, the rows
// built from the walk (Entry, File, Version, Writed, Size), their check
// flags and their order, without any toolkit. The window and the command
// line both build their lists from here, so they show the same rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/Category.h"
#include "catalogue/FileRowText.h"
#include "catalogue/ReportRows.h"
#include "catalogue/RowSort.h"
#include "walk/FileListing.h"

// The list's columns, by index.
enum FileColumnIndex {
  COLUMN_ENTRY = 0,
  COLUMN_FILE = 1,
  COLUMN_VERSION = 2,
  COLUMN_WRITED = 3,
  COLUMN_MARK = 4,  // "=": no text; shows and sorts by the check flag
  COLUMN_SIZE = 5,
  FILE_COLUMN_COUNT = 6,
};

struct FileColumn {
  const char* title;
  int align;     // ReportAlign
  int width;     // pixels
  int32_t kind;  // SortKind
};

inline constexpr FileColumn FILE_COLUMNS[FILE_COLUMN_COUNT] = {
    {"Entry", REPORT_ALIGN_LEFT, 300, SORT_TEXT},
    {"File", REPORT_ALIGN_LEFT, 260, SORT_TEXT},
    {"Version", REPORT_ALIGN_LEFT, 90, SORT_VERSION},
    {"Writed", REPORT_ALIGN_LEFT, 90, SORT_DATE},
    {"=", REPORT_ALIGN_LEFT, 30, SORT_MARK},
    {"Size", REPORT_ALIGN_RIGHT, 80, SORT_NUMBER},
};

// What to scan: the include folder (operating-system path, used as the bytes
// it is) and the folders of the selection (Selection::Listing); by default
// the category a run starts with, all its entries.
struct CatalogueQuery {
  std::string includeDir;
  ListingSelection selection =
      ListingSelection::Category(CATEGORIES[START_CATEGORY].folder);
};

// One walk's rows in the walk's order, as AddListedFile appends them (their
// texts in the list's one text block), and what could not be read.
struct CatalogueListing {
  ReportRows rows;
  std::vector<ReadProblem> problems;
  bool cancelled = false;
};

// Appends the row the list shows for one listed file (its date and size
// formatted here, the date through `dates`). Returns its position.
int AddListedFile(ReportRows& rows, const ListedFile& file,
                  WriteDateTexts& dates);

// Walks the include folder for `query`. Pure: touches no list, so it may run
// on any thread; `control` (may be null) can stop it early.
CatalogueListing ListInWalkOrder(const CatalogueQuery& query,
                                 ListingControl* control = nullptr);

// The file list's model: columns, rows with flags, and the sort directions.
class Catalogue {
 public:
  Catalogue();

  // Replaces the rows by `scan`'s, then does what every scan ends with:
  // every row checked, sorted by File and then by Entry (so the rows come
  // grouped by Entry, by File within an entry), directions set accordingly.
  void TakeListing(CatalogueListing&& scan);

  const ReportRows& Rows() const { return m_rows; }
  int RowCount() const { return m_rows.GetRowCount(); }
  // The problems of the last scan.
  const std::vector<ReadProblem>& Problems() const { return m_problems; }

  bool IsChecked(int row) const { return m_rows.GetCheck(row); }
  void SetChecked(int row, bool checked) { m_rows.SetCheck(row, checked); }
  void SetAllChecked(bool checked) { m_rows.SetAllChecks(checked); }
  int CheckedCount() const { return m_rows.CountChecked(RowCount()); }

  // Sorts by `column` with the direction rules of SortRowsByColumn.
  void SortByColumn(int column);
  // The same as SortByColumn(COLUMN_FILE) and then SortByColumn(COLUMN_ENTRY).
  void SortByFileThenEntry();
  // The direction and kind of `column`'s sort (SORT_STATE_COUNT of them).
  const SortState* SortStates() const { return m_sort; }
  // Takes over the directions and kinds of `sort` (SORT_STATE_COUNT).
  void SetSortStates(const SortState* sort);
  // No rows and no problems; the sort states stay.
  void Clear();

 private:
  ReportRows m_rows;
  SortState m_sort[SORT_STATE_COUNT] = {};
  std::vector<ReadProblem> m_problems;
};

// The rows of `query` flagged and in the order the window shows them after
// a scan (ListInWalkOrder, then TakeListing).
Catalogue ListCatalogue(const CatalogueQuery& query);
