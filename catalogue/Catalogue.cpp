// Rows of a scan, their flags and their order after the scan.
#include "catalogue/Catalogue.h"

#include <algorithm>

#include "catalogue/FileRowText.h"

int AddListedFile(ReportRows& rows, const ListedFile& file,
                  WriteDateTexts& dates) {
  // The Size text lives in this local buffer and is handed on as a view with an explicit length,
  // so the view is good only until this function returns.
  char size[20];
  // A file whose size is unknown gets length 0 and so an empty Size cell, which keeps it apart
  // from a real size of 0.
  const int sizeLength = file.statKnown ? WriteFileSize(file.size, size) : 0;
  // The texts must stand in FileColumnIndex order; the empty fifth one is COLUMN_MARK, index 4.
  return rows.AppendRow({file.entryPath, file.name, file.version,
                         dates.Of(file.lastWriteTime), std::string_view(),
                         std::string_view(size, sizeLength)});
}

// The rows are made as the walk hands them over, so the walk's files never
// exist all at once beside the rows made of them.
CatalogueListing ListInWalkOrder(const CatalogueQuery& query,
                                 ListingControl* control) {
  CatalogueListing scan;
  WriteDateTexts dates;
  FileListing outcome = ListLibraryFilesTo(
      query.includeDir, query.selection,
      [&](std::span<ListedFile> files) {
        for (const ListedFile& file : files) {
          AddListedFile(scan.rows, file, dates);
        }
      },
      control);
  // The callback has already put the rows into the scan, so only the problems and the cancelled
  // flag remain to be taken over.
  scan.problems = std::move(outcome.problems);
  scan.cancelled = outcome.cancelled;
  return scan;
}

Catalogue::Catalogue() {
  for (int column = 0; column < FILE_COLUMN_COUNT; ++column) {
    const FileColumn& info = FILE_COLUMNS[column];
    m_rows.InsertColumn(column,
                        ReportColumn{info.title, info.align, info.width});
    // Only the kind is set; directions stay 0 from the member's initializer.
    m_sort[column].nKind = info.kind;
  }
}

void Catalogue::TakeListing(CatalogueListing&& scan) {
  m_rows.TakeRows(std::move(scan.rows));
  m_problems = std::move(scan.problems);
  m_rows.SetAllChecks(true);
  // The sort starts from the directions already in m_sort, so SetSortStates has to come before
  // TakeListing, as in DialogModel::StartScan.
  SortByFileThenEntry();
}

void Catalogue::SetSortStates(const SortState* sort) {
  std::copy(sort, sort + SORT_STATE_COUNT, m_sort);
}

void Catalogue::Clear() {
  m_rows.DeleteAllRows();
  m_problems.clear();
}

void Catalogue::SortByColumn(int column) {
  SortRowsByColumn(m_rows, m_sort, FILE_COLUMN_COUNT, column);
}

void Catalogue::SortByFileThenEntry() {
  SortRowsByTwoColumns(m_rows, m_sort, FILE_COLUMN_COUNT, COLUMN_FILE,
                       COLUMN_ENTRY);
}

Catalogue ListCatalogue(const CatalogueQuery& query) {
  Catalogue catalogue;
  // No control is passed, so this walk cannot be stopped early.
  catalogue.TakeListing(ListInWalkOrder(query));
  return catalogue;
}
