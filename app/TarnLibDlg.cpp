// The main dialog: the template's controls wired to the dialog model.
#include "app/TarnLibDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/AppIcon.h"
#include "app/ControlTips.h"
#include "app/DisplayText.h"
#include "app/FileTableModel.h"
#include "app/ReportList.h"
#include "app/TemplateWidgets.h"
#include "catalogue/DialogTexts.h"
#include "catalogue/ModuleFolder.h"
#include "catalogue/RowFilePath.h"

CTarnLibDlg* g_pDlg = nullptr;

namespace {

bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CTarnLibDlg::CTarnLibDlg(const char* includeDir, int category,
                         const char* entry, QWidget* parent)
    : QDialog(parent),
      m_hIcon(LoadAppIcon(IDR_MAINFRAME)),
      // The worker's results come back as queued calls on this dialog; a
      // call still pending when the dialog goes is dropped with it.
      m_model([this](std::function<void()> task) {
        QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
      }, this) {
  g_pDlg = this;
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromLatin1(MainDialogTemplate().caption));
  CreateTemplateControls(MainDialogTemplate(), this);
  if (const QScreen* shown = screen()) FitInto(shown->availableSize());
  BindControls();
  ConnectControls();
  OnInitDialog(includeDir, category, entry);
}

CTarnLibDlg::~CTarnLibDlg() {
  CancelScan();
  // The list's table model reads the rows of m_model, which goes before the
  // widgets do.
  m_lcFiles->setModel(nullptr);
  // The clean-up of closing the window, in the folder held since start-up;
  // when none could be taken, nothing is deleted.
  if (m_archiverCleanup) m_archiverCleanup->Run();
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
  connect(m_lcFiles, &CReportList::itemDoubleClicked, this,
          &CTarnLibDlg::OnDblClick);
  connect(m_lcFiles, &CReportList::columnClicked, this,
          &CTarnLibDlg::OnColumnClick);
  connect(m_lcFiles, &CReportList::rowSelectionChanged, this,
          &CTarnLibDlg::PassHighlightToModel);
  m_progress.setInterval(PROGRESS_POLL_MS);
  connect(&m_progress, &QTimer::timeout, this, &CTarnLibDlg::ShowListingTexts);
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
                               const char* entry) {
  setWindowIcon(m_hIcon);
  setWindowTitle(QString::fromLatin1(DIALOG_TITLE));
  m_szModuleDir = ProgramFolder(RunningProgramPath());
  m_archiverCleanup.emplace(m_szModuleDir);
  const std::string folder = includeDir ? includeDir : "";
  m_model.Open(folder, category, entry);
  SetUpListHelpers(folder);
  InitFileList();
}

void CTarnLibDlg::InitFileList() {
  m_lcFiles->SetExtendedStyle(LIST_EX_GRIDLINES | LIST_EX_FULLROWSELECT);
  m_table = new FileTableModel(m_model.Rows(), this);
  m_table->SetMarkToggle([this](int row) { m_model.DoubleClick(row); });
  m_lcFiles->setModel(m_table);
  for (int column = 0; column < FILE_COLUMN_COUNT; ++column)
    m_lcFiles->setColumnWidth(
        column, qRound(FILE_COLUMNS[column].width * m_fScale));
  // The first scan starts from the event loop, once the window is shown.
  m_bFirstScanQueued = true;
  SetBusy(true);
  QMetaObject::invokeMethod(this, &CTarnLibDlg::StartFirstScan,
                            Qt::QueuedConnection);
}

// The list's helpers that do not depend on a scan: the include folder as
// the list's tooltip, the controls' tooltips, the files behind the rows for
// the context menu and the listing text that Ctrl+C copies.
void CTarnLibDlg::SetUpListHelpers(const std::string& includeDir) {
  m_lcFiles->SetListToolTip(QString::fromStdString(
      IncludeFolderTip(AbsoluteNativePath(includeDir))));
  SetControlToolTips(*this);
  m_lcFiles->SetRowPathResolver([this](int row) {
    return QByteArray::fromStdString(m_model.RowPath(row));
  });
  m_lcFiles->SetCopyFormatter([this](const std::vector<int>& rows) {
    return QByteArray::fromStdString(m_model.ListingText(rows));
  });
}

void CTarnLibDlg::StartFirstScan() {
  // A choice made before the event loop got here has started its own scan.
  if (!m_bFirstScanQueued) return;
  m_bFirstScanQueued = false;
  m_model.Rescan();
}

bool CTarnLibDlg::IsScanning() const {
  return m_bFirstScanQueued || m_model.IsScanning();
}

void CTarnLibDlg::CancelScan() {
  m_bFirstScanQueued = false;
  m_model.CancelScan();
}

void CTarnLibDlg::SetListingFunction(DialogModel::ListingFunction scan) {
  m_model.SetListingFunction(std::move(scan));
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

void CTarnLibDlg::FitInto(const QSize& available) {
  const QSize wanted = size();
  if (wanted.width() <= available.width() &&
      wanted.height() <= available.height())
    return;
  const double scale =
      std::min(double(available.width()) / wanted.width(),
               double(available.height()) / wanted.height());
  m_fScale *= scale;
  auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
  QFont smaller = font();
  smaller.setPointSizeF(font().pointSizeF() * scale);
  setFont(smaller);
  for (QWidget* child :
       findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect area = child->geometry();
    child->setGeometry(scaled(area.x()), scaled(area.y()),
                       scaled(area.width()), scaled(area.height()));
  }
  setFixedSize(scaled(wanted.width()), scaled(wanted.height()));
  if (m_lcFiles && m_lcFiles->model()) {
    for (int column = 0; column < m_lcFiles->model()->columnCount(); ++column)
      m_lcFiles->setColumnWidth(column, scaled(m_lcFiles->columnWidth(column)));
  }
}

// Events, forwarded.

void CTarnLibDlg::OnSelectAll() {
  m_model.SelectAll();
  m_lcFiles->setFocus();
}

void CTarnLibDlg::OnDeselectAll() {
  m_model.DeselectAll();
  m_lcFiles->setFocus();
}

void CTarnLibDlg::OnForward() {}

void CTarnLibDlg::OnDblClick(int row) { m_model.DoubleClick(row); }

void CTarnLibDlg::OnColumnClick(int column) { m_model.ClickColumn(column); }

void CTarnLibDlg::OnSelChangeCategory() {
  m_bFirstScanQueued = false;
  m_lcFiles->setFocus();
  m_model.ChooseCategory(m_cbCategory->currentIndex());
}

void CTarnLibDlg::OnSelChangeEntry() {
  m_bFirstScanQueued = false;
  m_lcFiles->setFocus();
  m_model.ChooseEntry(m_cbEntry->currentIndex());
}

void CTarnLibDlg::OnOK() { m_lcFiles->setFocus(); }

void CTarnLibDlg::accept() { OnOK(); }

void CTarnLibDlg::PassHighlightToModel() {
  m_model.SetHighlightedRows(m_lcFiles->SelectedRows());
  const QModelIndex current = m_lcFiles->currentIndex();
  m_model.SetCurrentRow(current.isValid() ? current.row() : -1);
}

// What the model tells, drawn.

void CTarnLibDlg::RowsAboutToReset() {
  if (m_table) m_table->BeginReset();
}

void CTarnLibDlg::RowsReset() {
  if (m_table) m_table->EndReset();
  m_lcFiles->SetSortIndicator(m_model.SortColumn(), m_model.SortAscending());
}

void CTarnLibDlg::RowsAboutToMove() {
  if (m_table) m_table->BeginMove();
}

void CTarnLibDlg::RowsMoved(const std::vector<int>& order) {
  if (m_table) m_table->EndMove(order);
  m_lcFiles->SetSortIndicator(m_model.SortColumn(), m_model.SortAscending());
}

void CTarnLibDlg::FlagsChanged() {
  m_stCount->setText(QString::fromStdString(m_model.CountText()));
  if (m_table) m_table->MarksChanged();
}

void CTarnLibDlg::SelectionChanged() { ShowSelectors(); }

// The entry items are refilled only when they changed: an entry choice
// arrives from inside the selector's own event handling, which must not
// lose its items under it.
void CTarnLibDlg::ShowSelectors() {
  m_cbCategory->setCurrentIndex(m_model.Category());
  if (m_shownEntries != m_model.EntryItems()) {
    m_shownEntries = m_model.EntryItems();
    m_cbEntry->clear();
    for (const std::string& item : m_shownEntries)
      m_cbEntry->addItem(ToDisplayText(item));
  }
  m_cbEntry->setCurrentIndex(m_model.Entry());
}

void CTarnLibDlg::ScanStateChanged() {
  const bool scanning = m_model.IsScanning();
  if (scanning) {
    m_progress.start();
  } else {
    m_progress.stop();
  }
  ShowListingTexts();
  m_stCount->setToolTip(
      QString::fromStdString(CountTipText(m_model.UnreadableText())));
  SetBusy(scanning);
}

// The title, the count and the empty note; the progress timer calls it
// while a scan runs.
void CTarnLibDlg::ShowListingTexts() {
  setWindowTitle(QString::fromStdString(m_model.Title()));
  m_stCount->setText(QString::fromStdString(m_model.CountText()));
  m_lcFiles->SetEmptyNote(QString::fromStdString(m_model.EmptyNote()));
}

// Keys.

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

// Text typed into a selector: the item it names is chosen, or the selected
// item's text comes back.
void CTarnLibDlg::TakeTypedText(QComboBox* combo) {
  const std::string text = combo->currentText().toStdString();
  const bool entry = combo == m_cbEntry;
  const int item =
      entry ? m_model.TypedEntry(text) : DialogModel::TypedCategory(text);
  const int selected = entry ? m_model.Entry() : m_model.Category();
  if (item < 0 || item == selected) {
    combo->setEditText(selected >= 0 ? combo->itemText(selected) : QString());
    return;
  }
  combo->setCurrentIndex(item);
  if (entry) {
    OnSelChangeEntry();
  } else {
    OnSelChangeCategory();
  }
}

QComboBox* CTarnLibDlg::SelectorOf(QObject* watched) const {
  for (QComboBox* combo : {m_cbCategory, m_cbEntry})
    if (watched == combo || (combo && watched == combo->lineEdit()))
      return combo;
  return nullptr;
}

// Enter in a selector takes its typed text and is then the dialog's OK, as
// for the rest of the dialog; leaving the selector takes the text too (but
// not opening its own list). A selector takes the mouse wheel only when it
// has the focus, so a wheel turned over the window in passing never changes
// the choice (and drops the check marks).
bool CTarnLibDlg::eventFilter(QObject* watched, QEvent* event) {
  QComboBox* selector = SelectorOf(watched);
  if (IsEnterKey(event)) {
    if (selector) TakeTypedText(selector);
    OnOK();
    return true;
  }
  if (selector && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    TakeTypedText(selector);
  if (event->type() == QEvent::Wheel) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && !widget->hasFocus()) {
      event->ignore();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
