// The native window's model over the catalogue's scan, rows, flags and sorts.
#include "win32/CatalogueModel.h"

#include <cerrno>
#include <cstring>

#include "catalogue/IncludeFolder.h"
#include "catalogue/ListingWriter.h"
#include "catalogue/ModuleFolder.h"

namespace {

constexpr int kExitUsage = 2;

std::string FolderReason(const FolderCheck& check) {
  switch (check.fault) {
    case FolderFault::EMPTY:
      return "No include folder given";
    case FolderFault::MISSING:
      return "does not exist";
    case FolderFault::NOT_FOLDER:
      return "is not a folder";
    case FolderFault::UNREADABLE:
      if (check.error == EACCES || check.error == EPERM || check.error == 0)
        return "permission denied";
      return std::strerror(check.error);
    case FolderFault::NONE:
      break;
  }
  return std::string();
}

std::string ProblemText(const ReadProblem& problem) {
  return ShownText(problem.path) + ": " + std::strerror(problem.error);
}

}  // namespace

CatalogueModel::CatalogueModel(std::string includeDir, int category,
                               const char* entry, std::string programFolder)
    : m_includeDir(std::move(includeDir)),
      m_programFolder(std::move(programFolder)) {
  if (category < 0 || category >= CATEGORY_COUNT) category = START_CATEGORY;
  m_category = category;
  m_entries = ListEntries(m_includeDir, m_category, &m_entryProblems);
  m_entry = m_entries.selected;
  if (entry) {
    const int found = FindEntry(m_entries, entry);
    if (found >= 0) m_entry = found;
  }
}

CatalogueModel::~CatalogueModel() { CancelScan(); }

void CatalogueModel::StartFirstScan() { StartScan(); }

void CatalogueModel::ChooseCategory(int category) {
  if (category < 0 || category >= CATEGORY_COUNT) return;
  m_category = category;
  m_entryProblems.clear();
  m_entries = ListEntries(m_includeDir, m_category, &m_entryProblems);
  m_entry = m_entries.selected;
  StartScan();
}

void CatalogueModel::ChooseEntry(int entry) {
  m_entry = entry;
  StartScan();
}

// The list empties at once; the worker walks, checks every row and sorts by
// File and then by Entry, as every scan ends.
void CatalogueModel::StartScan() {
  CancelScan();
  m_catalogue = Catalogue();
  m_sortColumn = -1;
  m_emptyNote.clear();
  m_query = CatalogueQuery{m_includeDir, m_category, m_entry, std::string()};
  if (m_entry >= 0 && m_entry < static_cast<int>(m_entries.items.size())) {
    m_query.entryText = m_entries.items[m_entry];
  }
  auto run = std::make_shared<ScanRun>();
  m_run = run;
  m_worker = std::thread([this, run, query = m_query] {
    CatalogueScan scan = ScanCatalogue(query, &run->control);
    if (run->control.cancel) return;
    run->catalogue.ShowScan(std::move(scan));
    run->ended = true;
    std::lock_guard lock(m_wakeMutex);
    if (m_wake) m_wake();
  });
}

void CatalogueModel::SetScanWake(std::function<void()> wake) {
  std::lock_guard lock(m_wakeMutex);
  m_wake = std::move(wake);
}

bool CatalogueModel::CollectScan() {
  if (!m_run || !m_run->ended) return false;
  m_worker.join();
  m_catalogue = std::move(m_run->catalogue);
  m_run.reset();
  m_sortColumn = COLUMN_ENTRY;
  ShowEndOfScan();
  return true;
}

// An empty list says why; a fault of the include folder also makes the run
// end as a usage error.
void CatalogueModel::ShowEndOfScan() {
  m_exitStatus = 0;
  m_emptyNote.clear();
  if (RowCount() > 0) return;
  const FolderCheck check = CheckIncludeFolder(m_includeDir);
  if (check.fault == FolderFault::NONE) {
    m_emptyNote = "No files in this category";
    return;
  }
  m_exitStatus = kExitUsage;
  m_emptyNote = check.fault == FolderFault::EMPTY
                    ? FolderReason(check)
                    : ShownText(m_includeDir) + ": " + FolderReason(check);
}

uint64_t CatalogueModel::FilesFound() const {
  return m_run ? m_run->control.filesFound.load() : 0;
}

void CatalogueModel::CancelScan() {
  if (m_run) m_run->control.cancel = true;
  if (m_worker.joinable()) m_worker.join();
  m_run.reset();
}

void CatalogueModel::ClickColumn(int column) {
  if (column < 0 || column >= FILE_COLUMN_COUNT) return;
  m_catalogue.SortByColumn(column);
  m_sortColumn = column;
}

bool CatalogueModel::SortAscending() const {
  return m_sortColumn >= 0 &&
         m_catalogue.SortStates()[m_sortColumn].nDirection == 1;
}

void CatalogueModel::ToggleRow(int row) {
  if (row < 0 || row >= RowCount()) return;  // not on a row
  m_catalogue.SetChecked(row, !m_catalogue.IsChecked(row));
}

void CatalogueModel::CheckAll(bool checked) {
  m_catalogue.SetAllChecked(checked);
}

DialogColumn CatalogueModel::Column(int column) const {
  const FileColumn& info = FILE_COLUMNS[column];
  return DialogColumn{info.title, info.align == REPORT_ALIGN_RIGHT, info.width};
}

std::string_view CatalogueModel::Cell(int row, int column) const {
  return m_catalogue.Rows().GetCellText(row, column);
}

std::string CatalogueModel::RowsTsv(const std::vector<int>& rows) const {
  return TsvOfRows(m_catalogue.Rows(), rows);
}

// Entry paths are relative to the category folder, or to the include
// folder when the scan had no category ("<all>", "<root>").
std::string CatalogueModel::RowPath(int row) const {
  if (row < 0 || row >= RowCount()) return std::string();
  std::string path = m_includeDir;
  if (m_query.category >= CATEGORY_CRT && m_query.category < CATEGORY_COUNT) {
    path += "\\";
    path += CATEGORIES[m_query.category].name;
  }
  const std::string_view entry = Cell(row, COLUMN_ENTRY);
  if (!entry.empty()) {
    path += "\\";
    path += entry;
  }
  path += "\\";
  path += Cell(row, COLUMN_FILE);
  return path;
}

std::vector<std::string> CatalogueModel::Unreadable() const {
  std::vector<std::string> texts;
  for (const ReadProblem& problem : m_entryProblems)
    texts.push_back(ProblemText(problem));
  for (const ReadProblem& problem : m_catalogue.Problems())
    texts.push_back(ProblemText(problem));
  return texts;
}

void CatalogueModel::Close() {
  CancelScan();
  DeleteArchiverCopy(m_programFolder);
}
