// The dialog's events, rows, scans and texts, below any toolkit.
#include "catalogue/DialogModel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "catalogue/DialogTexts.h"
#include "catalogue/EntryList.h"
#include "catalogue/ExitStatus.h"
#include "catalogue/IncludeFolder.h"
#include "catalogue/ListingWriter.h"
#include "catalogue/RowFilePath.h"
#include "catalogue/ShownText.h"
#include "charset/AsciiCase.h"

namespace {
using SortArray = std::array<SortState, SORT_STATE_COUNT>;

// `text` without regard to ASCII case, as the selectors compare typed text.
std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& ch : folded)
    ch = static_cast<char>(FoldAscii(static_cast<unsigned char>(ch)));
  return folded;
}

// The item of `shown` (UTF-8 texts) that `typed` names: the one equal to
// it, else the first that begins with it; -1 when none or `typed` is empty.
template <typename ShownOf>
int TypedItem(int count, ShownOf shown, std::string_view typed) {
  if (typed.empty()) return -1;
  const std::string wanted = Folded(typed);
  int completion = -1;
  for (int item = 0; item < count; ++item) {
    const std::string text = Folded(shown(item));
    if (text == wanted) return item;
    if (completion < 0 && text.compare(0, wanted.size(), wanted) == 0)
      completion = item;
  }
  return completion;
}
}  // namespace

// A scan's rows as the worker left them (flagged and sorted with the
// directions the scan started with), and the include folder's check when it
// found no rows.
struct DialogModel::Result {
  CatalogueQuery query;
  Catalogue list;
  FolderCheck check;
};

DialogModel::DialogModel(ListingWorker::Post post, Listener* listener)
    : m_listener(listener),
      m_scanFunction(&ListInWalkOrder),
      m_worker(std::move(post)) {}

DialogModel::~DialogModel() { m_worker.Cancel(); }

template <typename Event>
void DialogModel::Tell(Event event) {
  if (m_listener) (m_listener->*event)();
}

const char* DialogModel::CategoryItem(int category) {
  if (category < 0 || category >= CATEGORY_COUNT) return "";
  return CATEGORIES[category].name;
}

// Start-up.

void DialogModel::Open(const std::string& includeDir, int category,
                       const char* entry) {
  m_selection.Open(includeDir, category);
  ReadEntries(entry ? std::optional<std::string>(entry) : std::nullopt);
  Tell(&Listener::SelectionChanged);
}

// Reads the entry items of the category on the worker (a master header may
// name a million), then chooses `entry` among them when it names one. A
// scan asked for meanwhile waits for them.
void DialogModel::ReadEntries(std::optional<std::string> entry) {
  m_readingEntries = true;
  m_scanWaits = false;
  Selection reading = m_selection;
  m_worker.Start([this, reading = std::move(reading), entry = std::move(entry)](
                     ListingControl& control) -> std::function<void()> {
    auto read = std::make_shared<EntryRead>(reading.ReadEntries());
    if (control.cancel) return nullptr;
    return [this, read, entry] { TakeEntries(std::move(*read), entry); };
  });
}

void DialogModel::TakeEntries(EntryRead&& read,
                              const std::optional<std::string>& entry) {
  m_selection.TakeEntries(std::move(read));
  if (entry) m_selection.ChooseEntryNamed(*entry);
  m_readingEntries = false;
  Tell(&Listener::SelectionChanged);
  if (m_scanWaits) {
    StartScan();
  } else {
    Tell(&Listener::ScanStateChanged);
  }
}

void DialogModel::Rescan() {
  ClearRows();
  if (m_readingEntries) {
    m_scanWaits = true;
  } else {
    StartScan();
  }
  Tell(&Listener::ScanStateChanged);
}

void DialogModel::StartScan() {
  m_scanWaits = false;
  CatalogueQuery query{m_selection.IncludeDir(), m_selection.Listing()};
  SortArray before;
  std::copy(SortStates(), SortStates() + SORT_STATE_COUNT, before.begin());
  // The walk, the flags and both sorts run on the worker; the UI thread only
  // swaps the finished rows in.
  m_worker.Start([this, query, before, scan = m_scanFunction](
                     ListingControl& control) -> std::function<void()> {
    CatalogueListing scanned = scan(query, &control);
    if (control.cancel) return nullptr;
    auto result = std::make_shared<Result>();
    result->query = query;
    result->list.SetSortStates(before.data());
    result->list.TakeListing(std::move(scanned));
    if (result->list.RowCount() == 0)
      result->check = CheckIncludeFolder(query.includeDir);
    return [this, result] { ShowResult(std::move(*result)); };
  });
}

void DialogModel::ClearRows() {
  Tell(&Listener::RowsAboutToReset);
  m_list.Clear();
  m_highlighted.clear();
  m_currentRow = -1;
  m_sortColumn = -1;
  m_note.clear();
  m_scanShown = false;
  Tell(&Listener::RowsReset);
}

// The rows come in the scan's own order (File then Entry, with the
// directions the scan started with); clicks made meanwhile follow, as they
// would have after the scan.
void DialogModel::ShowResult(Result&& result) {
  Tell(&Listener::RowsAboutToReset);
  m_list = std::move(result.list);
  m_highlighted.assign(m_list.RowCount(), 0);
  m_currentRow = -1;
  m_sortColumn = COLUMN_ENTRY;
  m_shownQuery = std::move(result.query);
  m_selection.SetScanProblems(m_list.Problems());
  m_note = m_list.RowCount() > 0
               ? std::string()
               : EmptyListNote(result.check, m_shownQuery.includeDir);
  m_scanShown = true;
  for (int column : std::exchange(m_clicksDuringScan, {})) {
    m_list.SortByColumn(column);
    m_sortColumn = column;
  }
  Tell(&Listener::RowsReset);
  Tell(&Listener::FlagsChanged);
  Tell(&Listener::ScanStateChanged);
}

// Events.

void DialogModel::ChooseCategory(int category) {
  if (!m_selection.ChooseCategory(category)) return;
  ReadEntries(std::nullopt);
  Tell(&Listener::SelectionChanged);
  Rescan();
}

void DialogModel::ChooseEntry(int entry) {
  if (!m_selection.ChooseEntry(entry)) return;
  Tell(&Listener::SelectionChanged);
  Rescan();
}

void DialogModel::ClickColumn(int column) {
  if (column < 0 || column >= FILE_COLUMN_COUNT) return;
  if (IsScanning() || m_scanWaits) {
    m_clicksDuringScan.push_back(column);
    return;
  }
  Sort(column);
}

void DialogModel::Sort(int column) {
  Tell(&Listener::RowsAboutToMove);
  m_list.SortByColumn(column);
  const std::vector<int>& order = m_list.Rows().LastSortOrder();
  if (order.size() == m_highlighted.size()) {
    std::vector<char> highlighted(order.size());
    int current = -1;
    for (size_t i = 0; i < order.size(); ++i) {
      highlighted[i] = m_highlighted[order[i]];
      if (order[i] == m_currentRow) current = static_cast<int>(i);
    }
    m_highlighted.swap(highlighted);
    m_currentRow = current;
  }
  m_sortColumn = column;
  if (m_listener) m_listener->RowsMoved(order);
}

void DialogModel::DoubleClick(int row) {
  if (row < 0 || row >= RowCount()) return;  // not on a row
  m_list.SetChecked(row, !m_list.IsChecked(row));
  Tell(&Listener::FlagsChanged);
}

void DialogModel::SelectAll() {
  m_list.SetAllChecked(true);
  Tell(&Listener::FlagsChanged);
}

void DialogModel::DeselectAll() {
  m_list.SetAllChecked(false);
  Tell(&Listener::FlagsChanged);
}

void DialogModel::CancelScan() {
  m_worker.Cancel();
  m_clicksDuringScan.clear();
  m_readingEntries = false;
  m_scanWaits = false;
  m_note.clear();
  Tell(&Listener::ScanStateChanged);
}

int DialogModel::TypedCategory(std::string_view typed) {
  return TypedItem(
      CATEGORY_COUNT, [](int item) { return std::string(CategoryItem(item)); },
      typed);
}

int DialogModel::TypedEntry(std::string_view typed) const {
  const std::vector<std::string>& items = EntryItems();
  return TypedItem(
      static_cast<int>(items.size()),
      [&items](int item) { return ShownText(items[item]); }, typed);
}

// The rows.

const char* DialogModel::CellText(int row, int column) const {
  return m_list.Rows().GetCellText(row, column);
}

bool DialogModel::SortAscending() const {
  return m_sortColumn >= 0 && SortStates()[m_sortColumn].nDirection == 1;
}

std::string DialogModel::RowPath(int row) const {
  if (row < 0 || row >= RowCount()) return std::string();
  return RowNativePath(m_shownQuery.includeDir, m_shownQuery.selection,
                       CellText(row, COLUMN_ENTRY), CellText(row, COLUMN_FILE));
}

std::string DialogModel::ListingText(const std::vector<int>& rows) const {
  return TsvOfRows(m_list.Rows(), rows);
}

// Highlight and current row.

void DialogModel::SetHighlightedRows(const std::vector<int>& rows) {
  m_highlighted.assign(RowCount(), 0);
  for (int row : rows)
    if (row >= 0 && row < RowCount()) m_highlighted[row] = 1;
}

std::vector<int> DialogModel::HighlightedRows() const {
  std::vector<int> rows;
  for (size_t row = 0; row < m_highlighted.size(); ++row)
    if (m_highlighted[row]) rows.push_back(static_cast<int>(row));
  return rows;
}

void DialogModel::SetCurrentRow(int row) {
  m_currentRow = row >= 0 && row < RowCount() ? row : -1;
}

// The texts.

std::string DialogModel::Progress() const {
  return ScanProgressText(m_worker.FilesFound());
}

std::string DialogModel::Title() const {
  std::string title = DIALOG_TITLE;
  if (IsScanning()) return title + " - " + Progress();
  const size_t unreadable = UnreadableCount();
  if (unreadable > 0) title += " - " + std::to_string(unreadable) + " unreadable";
  return title;
}

std::string DialogModel::CountText() const {
  if (IsScanning()) return std::to_string(m_worker.FilesFound());
  return std::to_string(CheckedCount());
}

size_t DialogModel::UnreadableCount() const {
  return m_scanShown ? m_selection.Problems().size() : 0;
}

std::string DialogModel::UnreadableText() const {
  constexpr size_t kNamed = 10;
  if (!m_scanShown) return UnreadableSummary({}, 0);
  return UnreadableSummary(UnreadableLines(m_selection.Problems(), kNamed),
                           UnreadableCount());
}

int DialogModel::ExitStatus() const {
  // The folder as it is now: it may have gone, or come back, since the last
  // scan looked at it.
  const bool faultNow = CheckIncludeFolder(m_selection.IncludeDir()).fault !=
                        FolderFault::NONE;
  return faultNow ? EXIT_USAGE : EXIT_OK;
}

void DialogModel::SetListingFunction(ListingFunction scan) {
  m_scanFunction = scan ? std::move(scan) : ListingFunction(&ListInWalkOrder);
}
