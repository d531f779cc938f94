// Rows of a scan, their flags and their order after the scan.
#include "catalogue/Catalogue.h"

#include <algorithm>

#include "catalogue/FileRowText.h"

FileRow MakeFileRow(ListedFile&& file) {
  return FileRow{std::move(file.entryPath), std::move(file.name),
                 std::move(file.version), FormatWriteDate(file.lastWriteTime),
                 FormatFileSize(file.size)};
}

CatalogueScan ScanCatalogue(const CatalogueQuery& query,
                            ListingControl* control) {
  FileListing listing =
      ListLibraryFiles(query.includeDir, query.selection, control);
  CatalogueScan scan;
  scan.rows.reserve(listing.files.size());
  for (ListedFile& file : listing.files) {
    scan.rows.push_back(MakeFileRow(std::move(file)));
  }
  scan.problems = std::move(listing.problems);
  scan.cancelled = listing.cancelled;
  return scan;
}

int AppendFileRow(ReportRows& rows, FileRow&& row) {
  std::vector<std::string> cells(FILE_COLUMN_COUNT);
  cells[COLUMN_ENTRY] = std::move(row.entry);
  cells[COLUMN_FILE] = std::move(row.file);
  cells[COLUMN_VERSION] = std::move(row.version);
  cells[COLUMN_WRITED] = std::move(row.writed);
  cells[COLUMN_SIZE] = std::move(row.size);
  return rows.AppendRow(std::move(cells));
}

Catalogue::Catalogue() {
  for (int column = 0; column < FILE_COLUMN_COUNT; ++column) {
    const FileColumn& info = FILE_COLUMNS[column];
    m_rows.InsertColumn(column,
                        ReportColumn{info.title, info.align, info.width});
    m_sort[column].nKind = info.kind;
  }
}

void Catalogue::ShowScan(CatalogueScan&& scan) {
  m_rows.DeleteAllRows();
  for (FileRow& row : scan.rows) AppendFileRow(m_rows, std::move(row));
  scan.rows = {};
  m_problems = std::move(scan.problems);
  m_rows.SetAllChecks(true);
  SortByColumn(COLUMN_FILE);
  SortByColumn(COLUMN_ENTRY);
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

Catalogue ListCatalogue(const CatalogueQuery& query) {
  Catalogue catalogue;
  catalogue.ShowScan(ScanCatalogue(query));
  return catalogue;
}
