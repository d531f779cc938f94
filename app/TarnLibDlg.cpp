// The main dialog: start-up, selectors, file list, check flags and sorting.
#include "app/TarnLibDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <unistd.h>

#include "app/AppIcon.h"
#include "app/DisplayText.h"
#include "catalogue/EntryNames.h"
#include "catalogue/FileRowText.h"
#include "app/ReportList.h"
#include "app/TemplateWidgets.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "text/FileVersion.h"

CTarnLibDlg* g_pDlg = nullptr;

namespace {

struct FileColumn {
  const char* title;
  int align;
  int width;
  int32_t kind;
};

constexpr FileColumn kFileColumns[] = {
    {"Entry", REPORT_ALIGN_LEFT, 300, SORT_TEXT},
    {"File", REPORT_ALIGN_LEFT, 260, SORT_TEXT},
    {"Version", REPORT_ALIGN_LEFT, 90, SORT_DATE},
    {"Writed", REPORT_ALIGN_LEFT, 90, SORT_DATE},
    {"=", REPORT_ALIGN_LEFT, 30, SORT_DATE},
    {"Size", REPORT_ALIGN_RIGHT, 80, SORT_NUMBER},
};

constexpr char kTitle[] = "Tarn Library (01.09.2020)";

// The 8-bit text of a selector item, as it was added.
std::string ItemBytes(const QComboBox* combo, int index) {
  if (index < 0 || index >= combo->count()) return std::string();
  return combo->itemData(index).toByteArray().toStdString();
}

// Shows the busy cursor while a scan runs.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CTarnLibDlg::CTarnLibDlg(const char* includeDir, int category,
                         const QString& entry, QWidget* parent)
    : QDialog(parent), m_hIcon(LoadAppIcon(IDR_MAINFRAME)) {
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
  // An empty folder would name the root's arj32.exe, which is not ours.
  if (m_szModuleDir[0] != '\0') {
    const std::string path = std::string(m_szModuleDir) + "\\arj32.exe";
    // unlink, not remove: a folder of that name is not a file to delete.
    ::unlink(ToNativePath(path.c_str()).c_str());
  }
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
  CutToModuleFolder(GetProgramFilePath().c_str(), m_szModuleDir);
  if (category < 0 || category >= m_cbCategory->count()) {
    category = kStartCategory;
  }
  m_nCategory = category;
  m_cbCategory->setCurrentIndex(category);
  m_nEntry = 0;
  m_cbEntry->setCurrentIndex(0);
  SetIncludeDir(includeDir);
  FillEntryCombo(m_nCategory, true, false);
  const int entryIndex =
      entry.isNull() ? -1
                     : m_cbEntry->findText(entry, Qt::MatchFixedString |
                                                      Qt::MatchCaseSensitive);
  if (entryIndex >= 0) {
    m_nEntry = entryIndex;
    m_cbEntry->setCurrentIndex(entryIndex);
  }
  InitFileList();
}

void CTarnLibDlg::FillEntryCombo(int category, bool reset, bool prefix) {
  if (reset) {
    m_cbEntry->clear();
    AddEntryItem("<all>");
  }
  m_nEntry = 0;
  const char* categoryPath = nullptr;
  const char* header = "\\StdTarn.h";
  switch (category) {
    case 0:
      AddEntryItem("<root>");
      for (int nested = 2; nested <= 4; ++nested)
        FillEntryCombo(nested, false, true);
      break;
    case 2:
      categoryPath = "crt\\";
      break;
    case 3:
      categoryPath = "api\\";
      m_nEntry = 1;
      break;
    case 4:
      categoryPath = "mfc\\";
      header = "\\MfcTarn.h";
      break;
    default:
      break;  // root and lib have no entries
  }
  if (categoryPath) AddHeaderEntries(header, categoryPath, prefix);
  // An index past the items leaves the selector without a selection.
  m_cbEntry->setCurrentIndex(m_nEntry < m_cbEntry->count() ? m_nEntry : -1);
}

void CTarnLibDlg::AddHeaderEntries(const char* header, const char* categoryPath,
                                   bool prefix) {
  LibString text;
  text.LoadFromFile(LibString(m_strIncludeDir) + header);
  for (const std::string& name : FindEntryNames(text.GetText(), categoryPath)) {
    AddEntryItem(prefix ? categoryPath + name : name);
  }
}

void CTarnLibDlg::AddEntryItem(const std::string& text) {
  std::vector<std::string> items;
  for (int i = 0; i < m_cbEntry->count(); ++i)
    items.push_back(ItemBytes(m_cbEntry, i));
  m_cbEntry->insertItem(EntryInsertIndex(items, text), ToDisplayText(text),
                        QByteArray::fromStdString(text));
}

void CTarnLibDlg::InitFileList() {
  m_lcFiles->SetExtendedStyle(LIST_EX_GRIDLINES | LIST_EX_FULLROWSELECT);
  for (SortState& state : m_sort) state = SortState{0, 0};
  int index = 0;
  for (const FileColumn& column : kFileColumns) {
    m_lcFiles->InsertColumn(index, column.title, column.align, column.width);
    m_sort[index++].nKind = column.kind;
  }
  m_nColumns = m_lcFiles->GetHeaderItemCount();
  ScanAndShow();
}

// Every scan ends the same way: all rows checked, the count shown, and the
// rows ordered by Entry and, within an entry, by File.
void CTarnLibDlg::ScanAndShow() {
  RescanFiles();
  CheckAllRows(true);
  UpdateCheckedCount();
  SortByColumn(1);
  SortByColumn(0);
}

void CTarnLibDlg::RescanFiles() {
  BusyCursor busy;
  m_lcFiles->DeleteAllItems();
  CReportList* list = m_lcFiles;
  const int category = m_cbCategory->currentIndex();
  const int entry = m_cbEntry->currentIndex();
  m_lcFiles->BeginUpdate();
  ScanSelection(category, ItemBytes(m_cbCategory, category).c_str(), entry,
                ItemBytes(m_cbEntry, entry).c_str(), &CTarnLibDlg::AddFileRow,
                &list);
  m_lcFiles->EndUpdate();
}

int32_t CTarnLibDlg::AddFileRow(ScanState&, const char*, int32_t row,
                                const FoundFile& file, void* user) {
  CReportList* list = *static_cast<CReportList**>(user);
  CTarnLibDlg* dialog = g_pDlg;
  list->InsertItem(row, dialog->m_strEntryPath.GetText());
  list->SetItemText(row, 1, file.name.c_str());
  LibString version;
  GetFileVersion(dialog->m_strFilePath.GetText(), version,
                 dialog->m_strFileTitle);
  list->SetItemText(row, 2, version.GetText());
  list->SetItemText(row, 3, FormatWriteDate(file.lastWriteTime).c_str());
  list->SetItemText(row, 5, FormatFileSize(file.size).c_str());
  list->SetItemData(row, row);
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
