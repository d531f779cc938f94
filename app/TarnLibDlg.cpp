// The main dialog: start-up, selectors, file list, check flags and sorting.
#include "app/TarnLibDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "app/AppIcon.h"
#include "app/ControlTips.h"
#include "app/DisplayText.h"
#include "app/EmptyNote.h"
#include "app/ReportList.h"
#include "catalogue/RowFilePath.h"
#include "app/TemplateWidgets.h"
#include "catalogue/EntryList.h"
#include "catalogue/EntryNames.h"
#include "catalogue/IncludeFolder.h"
#include "catalogue/ModuleFolder.h"

CTarnLibDlg* g_pDlg = nullptr;

namespace {

constexpr char kTitle[] = "Tarn Library (01.09.2020)";
// The status of a usage error, as the command line ends with it.
constexpr int kExitUsage = 2;

// The 8-bit text of a selector item, as it was added.
std::string ItemBytes(const QComboBox* combo, int index) {
  if (index < 0 || index >= combo->count()) return std::string();
  return combo->itemData(index).toByteArray().toStdString();
}

bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CTarnLibDlg::CTarnLibDlg(const char* includeDir, int category,
                         const QString& entry, QWidget* parent)
    : QDialog(parent),
      m_hIcon(LoadAppIcon(IDR_MAINFRAME)),
      m_scanFunction(&ScanCatalogue) {
  g_pDlg = this;
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromLatin1(MainDialogTemplate().caption));
  CreateTemplateControls(MainDialogTemplate(), this);
  BindControls();
  ConnectControls();
  OnInitDialog(includeDir, category, entry);
}

CTarnLibDlg::~CTarnLibDlg() {
  CancelScan();
  // The clean-up of closing the window; an empty folder deletes nothing.
  DeleteArchiverCopy(m_szModuleDir);
  if (g_pDlg == this) g_pDlg = nullptr;
}

void CTarnLibDlg::BindControls() {
  m_cbEntry = findChild<QComboBox*>(QStringLiteral("IDC_ENTRY"));
  m_cbCategory = findChild<QComboBox*>(QStringLiteral("IDC_CATEGORY"));
  m_stCount = findChild<QLabel*>(QStringLiteral("IDC_COUNT"));
  m_lcFiles = findChild<CReportList*>(QStringLiteral("IDC_FILES"));
}

void CTarnLibDlg::ConnectControls() {
  auto button = [this](const char* name) {
    return findChild<QPushButton*>(QString::fromLatin1(name));
  };
  connect(button("IDOK"), &QPushButton::clicked, this, &CTarnLibDlg::OnOK);
  connect(button("IDC_FORWARD"), &QPushButton::clicked, this,
          &CTarnLibDlg::OnForward);
  connect(button("IDC_SELECT_ALL"), &QPushButton::clicked, this,
          &CTarnLibDlg::OnSelectAll);
  connect(button("IDC_DESELECT_ALL"), &QPushButton::clicked, this,
          &CTarnLibDlg::OnDeselectAll);
  connect(m_lcFiles, &CReportList::itemStateChanged, this,
          &CTarnLibDlg::OnItemChanged);
  connect(m_lcFiles, &CReportList::itemDoubleClicked, this,
          &CTarnLibDlg::OnDblClick);
  connect(m_lcFiles, &CReportList::columnClicked, this,
          &CTarnLibDlg::OnColumnClick);
  connect(&m_scan, &CBackgroundScan::progress, this,
          &CTarnLibDlg::OnScanProgress);
  // activated comes only from the user's choice, never from our own
  // setCurrentIndex, so start-up and refills do not rescan.
  connect(m_cbCategory, &QComboBox::activated, this,
          &CTarnLibDlg::OnSelChangeCategory);
  connect(m_cbEntry, &QComboBox::activated, this,
          &CTarnLibDlg::OnSelChangeEntry);
  for (QComboBox* combo : {m_cbCategory, m_cbEntry}) {
    combo->installEventFilter(this);
    if (combo->lineEdit()) combo->lineEdit()->installEventFilter(this);
  }
}

void CTarnLibDlg::OnInitDialog(const char* includeDir, int category,
                               const QString& entry) {
  setWindowIcon(m_hIcon);
  setWindowTitle(QString::fromLatin1(kTitle));
  m_szModuleDir = ProgramFolder(RunningProgramPath());
  if (category < 0 || category >= m_cbCategory->count()) {
    category = kStartCategory;
  }
  m_nCategory = category;
  m_cbCategory->setCurrentIndex(category);
  m_nEntry = 0;
  m_cbEntry->setCurrentIndex(0);
  m_strIncludeNative = includeDir ? includeDir : "";
  SetIncludeDir(m_strIncludeNative.c_str());
  SetUpListHelpers();
  FillEntryCombo(m_nCategory, true, false);
  if (!entry.isNull()) {
    const int entryIndex = FindEntry(EntryChoice{EntryItems(), m_nEntry},
                                     entry.toUtf8().toStdString());
    if (entryIndex >= 0) {
      m_nEntry = entryIndex;
      m_cbEntry->setCurrentIndex(entryIndex);
    }
  }
  InitFileList();
}

void CTarnLibDlg::FillEntryCombo(int category, bool reset, bool prefix) {
  if (reset) m_entryProblems.clear();
  const EntryChoice choice =
      ListEntries(m_strIncludeNative, category, &m_entryProblems);
  const bool known = category >= 0 && category < CATEGORY_COUNT;
  const char* path = known ? CATEGORIES[category].path : nullptr;
  std::vector<std::string> items;
  if (!reset) items = EntryItems();
  for (const std::string& item : choice.items) {
    const bool marker = !item.empty() && item[0] == '<';
    if (marker && !reset && item == "<all>") continue;  // there already
    // With CATEGORY_ALL the names carry their paths already.
    items.push_back(prefix && !marker && path ? path + item : item);
  }
  std::stable_sort(items.begin(), items.end(), &EntryItemLess);
  SetEntryItems(items);
  m_nEntry = known ? CATEGORIES[category].preselectedEntry : 0;
  // An index past the items leaves the selector without a selection.
  m_cbEntry->setCurrentIndex(m_nEntry < m_cbEntry->count() ? m_nEntry : -1);
}

void CTarnLibDlg::SetEntryItems(const std::vector<std::string>& items) {
  m_cbEntry->clear();
  for (const std::string& item : items) {
    m_cbEntry->addItem(ToDisplayText(item), QByteArray::fromStdString(item));
  }
}

std::vector<std::string> CTarnLibDlg::EntryItems() const {
  std::vector<std::string> items;
  for (int i = 0; i < m_cbEntry->count(); ++i) {
    items.push_back(ItemBytes(m_cbEntry, i));
  }
  return items;
}

void CTarnLibDlg::InitFileList() {
  m_lcFiles->SetExtendedStyle(LIST_EX_GRIDLINES | LIST_EX_FULLROWSELECT);
  for (SortState& state : m_sort) state = SortState{0, 0};
  int index = 0;
  for (const FileColumn& column : FILE_COLUMNS) {
    m_lcFiles->InsertColumn(index, column.title, column.align, column.width);
    m_sort[index++].nKind = column.kind;
  }
  m_nColumns = m_lcFiles->GetHeaderItemCount();
  // The first scan starts from the event loop, once the window is shown.
  m_bFirstScanQueued = true;
  SetBusy(true);
  QMetaObject::invokeMethod(this, &CTarnLibDlg::StartFirstScan,
                            Qt::QueuedConnection);
}

// The list's helpers that do not depend on a scan: the include folder as
// the list's tooltip, the controls' tooltips and the files behind the rows
// for the context menu. Ctrl+C keeps the list's own listing text.
void CTarnLibDlg::SetUpListHelpers() {
  m_lcFiles->SetListToolTip(
      QStringLiteral("Include folder: ") +
      ToDisplayText(AbsoluteNativePath(m_strIncludeNative)));
  SetControlToolTips(*this);
  m_lcFiles->SetRowPathResolver([this](int row) { return RowPath(row); });
}

QByteArray CTarnLibDlg::RowPath(int row) const {
  if (row < 0 || row >= m_lcFiles->GetItemCount()) return QByteArray();
  return QByteArray::fromStdString(
      RowNativePath(m_strIncludeNative, m_strCategory.GetText(),
                    m_lcFiles->GetItemText(row, COLUMN_ENTRY),
                    m_lcFiles->GetItemText(row, COLUMN_FILE)));
}

void CTarnLibDlg::StartFirstScan() {
  // A choice made before the event loop got here has started its own scan.
  if (m_bFirstScanQueued) ScanAndShow();
}

// Every scan ends the same way (FinishScan): all rows checked, the count
// shown, and the rows ordered by Entry and, within an entry, by File.
void CTarnLibDlg::ScanAndShow() { RescanFiles(); }

void CTarnLibDlg::RescanFiles() {
  m_bFirstScanQueued = false;
  m_lcFiles->BeginUpdate();
  m_lcFiles->DeleteAllItems();
  m_lcFiles->EndUpdate();
  m_lcFiles->SetEmptyNote(QString());
  m_lcFiles->ClearSortIndicator();
  const CatalogueQuery query = SelectionQuery();
  SetBusy(true);
  // The worker fills `scan`; only a scan that was not cancelled shows it.
  auto scan = std::make_shared<CatalogueScan>();
  m_scan.Start(
      [scan, query, function = m_scanFunction](ListingControl& control) {
        *scan = function(query, &control);
      },
      [this, scan] {
        ShowScanRows(std::move(*scan));
        FinishScan();
      });
}

void CTarnLibDlg::FinishScan() {
  CheckAllRows(true);
  UpdateCheckedCount();
  SortByColumn(COLUMN_FILE);
  SortByColumn(COLUMN_ENTRY);
  ShowEmptyNote();
  ShowUnreadableCount();
  SetBusy(false);
}

// Folders and files that could not be read still leave their rows (a file
// with an empty version); the title counts them and the count's tooltip
// names the first few, so a gap in the list is not mistaken for "no
// version".
void CTarnLibDlg::ShowUnreadableCount() {
  constexpr int kNamed = 10;
  QStringList paths;
  for (const auto* problems : {&m_entryProblems, &m_scanProblems}) {
    for (const ReadProblem& problem : *problems) {
      if (paths.size() == kNamed) break;
      paths << ToDisplayText(problem.path) + QStringLiteral(": ") +
                   QString::fromLocal8Bit(std::strerror(problem.error));
    }
  }
  const int count =
      static_cast<int>(m_entryProblems.size() + m_scanProblems.size());
  QString title = QString::fromLatin1(kTitle);
  if (count > 0) title += QStringLiteral(" - %1 unreadable").arg(count);
  setWindowTitle(title);
  m_stCount->setToolTip(CountToolTip(paths, count));
}

// An empty list says why: no files in the choice, or a fault of the include
// folder, which also makes the run end as a usage error.
void CTarnLibDlg::ShowEmptyNote() {
  m_nExitStatus = 0;
  if (m_nRows > 0) {
    m_lcFiles->SetEmptyNote(QString());
    return;
  }
  const FolderCheck check = CheckIncludeFolder(m_strIncludeNative);
  if (check.fault != FolderFault::NONE) m_nExitStatus = kExitUsage;
  m_lcFiles->SetEmptyNote(EmptyListNote(check, m_strIncludeNative));
}

// The progress shows in the title, in the empty list and, as a number, in
// the count (which the scan's rows will all be, checked).
void CTarnLibDlg::OnScanProgress(const QString& text, quint64 files) {
  setWindowTitle(QString::fromLatin1(kTitle) + QStringLiteral(" - ") + text);
  m_lcFiles->SetEmptyNote(text);
  m_stCount->setText(QString::number(files));
}

bool CTarnLibDlg::IsScanning() const {
  return m_bFirstScanQueued || m_scan.IsRunning();
}

void CTarnLibDlg::CancelScan() {
  m_bFirstScanQueued = false;
  m_scan.Cancel();
  setWindowTitle(QString::fromLatin1(kTitle));
  m_lcFiles->SetEmptyNote(QString());
  SetBusy(false);
}

void CTarnLibDlg::SetScanFunction(ScanFunction scan) {
  m_scanFunction = scan ? std::move(scan) : ScanFunction(&ScanCatalogue);
}

// The busy cursor is shown once however many scans follow one another, and
// taken away when the last one ends or is cancelled.
void CTarnLibDlg::SetBusy(bool busy) {
  if (busy == m_bBusy) return;
  m_bBusy = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

CatalogueQuery CTarnLibDlg::SelectionQuery() {
  CatalogueQuery query;
  query.includeDir = m_strIncludeNative;
  query.category = m_cbCategory->currentIndex();
  query.entry = m_cbEntry->currentIndex();
  query.entryText = ItemBytes(m_cbEntry, query.entry);
  ApplySelection(query.category,
                 ItemBytes(m_cbCategory, query.category).c_str(), query.entry,
                 query.entryText.c_str());
  return query;
}

void CTarnLibDlg::ShowScanRows(CatalogueScan&& scan) {
  m_lcFiles->BeginUpdate();
  m_lcFiles->DeleteAllItems();
  int32_t row = 0;
  for (FileRow& file : scan.rows)
    AddFileRow(*m_lcFiles, row++, std::move(file));
  m_lcFiles->EndUpdate();
  m_nRows = row;
  m_scanProblems = std::move(scan.problems);
}

int32_t CTarnLibDlg::AddFileRow(CReportList& list, int32_t row,
                                FileRow&& file) {
  // Rows arrive as 0, 1, 2, ... on an empty list, so each one is appended.
  static_cast<void>(row);
  AppendFileRow(list.Rows(), std::move(file));
  return 0;
}

void CTarnLibDlg::UpdateCheckedCount() {
  m_stCount->setText(QString::number(m_lcFiles->CountChecked(m_nRows)));
}

void CTarnLibDlg::CheckAllRows(bool checked) {
  m_lcFiles->SetAllChecks(checked);
}

void CTarnLibDlg::SortByColumn(int column) {
  m_lcFiles->RunSort([this, column](ReportRows& rows) {
    SortRowsByColumn(rows, m_sort, m_nColumns, column);
  });
  // Direction 1 is the ascending order just applied.
  m_lcFiles->SetSortIndicator(column, m_sort[column].nDirection == 1);
}

void CTarnLibDlg::OnSelectAll() {
  CheckAllRows(true);
  UpdateCheckedCount();
  m_lcFiles->setFocus();
}

void CTarnLibDlg::OnDeselectAll() {
  CheckAllRows(false);
  UpdateCheckedCount();
  m_lcFiles->setFocus();
}

void CTarnLibDlg::OnForward() {}

void CTarnLibDlg::OnItemChanged(int) { UpdateCheckedCount(); }

void CTarnLibDlg::OnDblClick(int row) {
  if (row < 0) return;  // not on a row: nothing to toggle
  m_lcFiles->SetCheck(row, !m_lcFiles->GetCheck(row));
  UpdateCheckedCount();
}

void CTarnLibDlg::OnColumnClick(int column) { SortByColumn(column); }

void CTarnLibDlg::OnSelChangeCategory() {
  m_nCategory = m_cbCategory->currentIndex();
  m_cbCategory->setCurrentIndex(m_nCategory);
  m_lcFiles->setFocus();
  FillEntryCombo(m_nCategory, true, false);
  ScanAndShow();
}

void CTarnLibDlg::OnSelChangeEntry() {
  m_nEntry = m_cbEntry->currentIndex();
  m_cbEntry->setCurrentIndex(m_nEntry);
  m_lcFiles->setFocus();
  ScanAndShow();
}

void CTarnLibDlg::OnOK() { m_lcFiles->setFocus(); }

void CTarnLibDlg::accept() { OnOK(); }

void CTarnLibDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  m_lcFiles->setFocus();
}

void CTarnLibDlg::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(event)) {
    OnOK();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Enter in a selector is the dialog's OK, as for the rest of the dialog; the
// selector must not take it as a choice of the typed text.
bool CTarnLibDlg::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterKey(event)) {
    OnOK();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
