// The file list widget and the small table model it shows.
#include "app/ReportList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include "app/DisplayText.h"
#include "app/RowDelegate.h"
#include "catalogue/ListingWriter.h"

// Shows a ReportRows: cell texts decoded for display, column titles and
// alignments. Item data and check flags stay out of view.
class ReportModel : public QAbstractTableModel {
 public:
  explicit ReportModel(const ReportRows& rows, QObject* parent)
      : QAbstractTableModel(parent), m_rows(rows) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : m_rows.GetRowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : m_rows.GetColumnCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) {
      return ToDisplayText(m_rows.GetCellText(index.row(), index.column()));
    }
    if (role == Qt::TextAlignmentRole) return Alignment(index.column());
    return QVariant();
  }
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override {
    if (orientation != Qt::Horizontal) return QVariant();
    const ReportColumn* column = m_rows.GetColumn(section);
    if (!column) return QVariant();
    if (role == Qt::DisplayRole) return ToDisplayText(column->title);
    if (role == Qt::TextAlignmentRole) return Alignment(section);
    if (role == Qt::ToolTipRole && !m_headerToolTip.isEmpty())
      return m_headerToolTip;
    return QVariant();
  }

  void SetHeaderToolTip(const QString& text) {
    m_headerToolTip = text;
    if (columnCount(QModelIndex()) > 0)
      emit headerDataChanged(Qt::Horizontal, 0, columnCount(QModelIndex()) - 1);
  }

  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  void CellChanged(int row, int column) {
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
  }
  void BeginInsertRow(int row) { beginInsertRows(QModelIndex(), row, row); }
  void EndInsertRow() { endInsertRows(); }
  void BeginInsertColumn(int column) {
    beginInsertColumns(QModelIndex(), column, column);
  }
  void EndInsertColumn() { endInsertColumns(); }
  void BeginLayoutChange() { emit layoutAboutToBeChanged(); }
  // Moves the view's remembered cells (selection, current row) to the new
  // positions of their rows; `order` gives each new position's old row.
  void FollowRows(const std::vector<int>& order) {
    std::vector<int> newRow(order.size());
    for (size_t i = 0; i < order.size(); ++i) newRow[order[i]] = int(i);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& cell : before) {
      const bool moved = cell.row() < int(newRow.size());
      after.push_back(moved ? index(newRow[cell.row()], cell.column()) : cell);
    }
    changePersistentIndexList(before, after);
  }
  void EndLayoutChange() { emit layoutChanged(); }

 private:
  QVariant Alignment(int column) const {
    const ReportColumn* info = m_rows.GetColumn(column);
    const bool right = info && info->align == REPORT_ALIGN_RIGHT;
    return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }

  const ReportRows& m_rows;
  QString m_headerToolTip;
};

CReportList::CReportList(QWidget* parent)
    : QTableView(parent),
      m_model(new ReportModel(m_rows, this)),
      m_delegate(new RowDelegate(this)) {
  setModel(m_model);
  setItemDelegate(m_delegate);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  // The selection stays as visible when the list loses the focus.
  QPalette colours = palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight,
                   colours.color(QPalette::Active, QPalette::Highlight));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colours.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(colours);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          &CReportList::OnSectionClicked);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit itemStateChanged(-1); });
  SetExtendedStyle(0);
}

CReportList::~CReportList() = default;

void CReportList::SetExtendedStyle(uint32_t style) {
  m_extendedStyle = style;
  setShowGrid((style & LIST_EX_GRIDLINES) != 0);
  setSelectionBehavior((style & LIST_EX_FULLROWSELECT)
                           ? QAbstractItemView::SelectRows
                           : QAbstractItemView::SelectItems);
}

int CReportList::InsertColumn(int index, const char* title, int align,
                              int width) {
  ReportColumn column{title ? title : "", align, width};
  const int at = std::min(std::max(index, 0), m_rows.GetColumnCount());
  if (m_updateDepth == 0) m_model->BeginInsertColumn(at);
  m_rows.InsertColumn(at, column);
  if (m_updateDepth == 0) m_model->EndInsertColumn();
  setColumnWidth(at, width);
  ShowSortIndicator();
  return at;
}

int CReportList::GetHeaderItemCount() const {
  return horizontalHeader()->count();
}

int CReportList::InsertItem(int index, const char* text) {
  if (index < 0) return -1;
  const int at = std::min(index, m_rows.GetRowCount());
  if (m_updateDepth == 0) m_model->BeginInsertRow(at);
  m_rows.InsertRow(at, text);
  if (m_updateDepth == 0) m_model->EndInsertRow();
  return at;
}

void CReportList::DeleteAllItems() {
  BeginUpdate();
  m_rows.DeleteAllRows();
  EndUpdate();
}

bool CReportList::SetItemText(int row, int column, const char* text) {
  if (!m_rows.SetCellText(row, column, text)) return false;
  if (m_updateDepth == 0) m_model->CellChanged(row, column);
  return true;
}

const char* CReportList::GetItemText(int row, int column) const {
  return m_rows.GetCellText(row, column);
}

bool CReportList::SetItemData(int row, intptr_t data) {
  return m_rows.SetItemData(row, data);
}

intptr_t CReportList::GetItemData(int row) const {
  return m_rows.GetItemData(row);
}

bool CReportList::GetCheck(int row) const { return m_rows.GetCheck(row); }

bool CReportList::SetCheck(int row, bool checked) {
  if (!m_rows.SetCheck(row, checked)) return false;
  emit itemStateChanged(row);
  return true;
}

void CReportList::SetAllChecks(bool checked) {
  m_rows.SetAllChecks(checked);
  emit itemStateChanged(-1);
}

void CReportList::SortItems(ReportCompare compare, intptr_t context) {
  RunSort([&](ReportRows& rows) { rows.SortItems(compare, context); });
}

void CReportList::RunSort(const std::function<void(ReportRows&)>& sort) {
  m_model->BeginLayoutChange();
  sort(m_rows);
  m_model->FollowRows(m_rows.LastSortOrder());
  m_model->EndLayoutChange();
}

void CReportList::BeginUpdate() {
  if (m_updateDepth++ > 0) return;
  // A model reset gives every section its default size; the widths the
  // columns have now, perhaps set by the user, come back in EndUpdate.
  m_widthsBeforeUpdate.clear();
  for (int column = 0; column < m_rows.GetColumnCount(); ++column)
    m_widthsBeforeUpdate.push_back(columnWidth(column));
  m_model->BeginReset();
}

void CReportList::EndUpdate() {
  if (m_updateDepth == 0 || --m_updateDepth > 0) return;
  m_model->EndReset();
  const int kept = static_cast<int>(m_widthsBeforeUpdate.size());
  for (int column = 0; column < m_rows.GetColumnCount(); ++column) {
    setColumnWidth(column, column < kept ? m_widthsBeforeUpdate[column]
                                         : m_rows.GetColumn(column)->width);
  }
  ShowSortIndicator();
}

void CReportList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  QTableView::mouseDoubleClickEvent(event);
  emit itemDoubleClicked(cell.isValid() ? cell.row() : -1);
}

// Sort indicator.

void CReportList::SetSortIndicator(int column, bool ascending) {
  m_sortColumn = column < 0 ? -1 : column;
  m_sortAscending = ascending;
  ShowSortIndicator();
}

void CReportList::ClearSortIndicator() { SetSortIndicator(-1, true); }

void CReportList::ShowSortIndicator() {
  QHeaderView* header = horizontalHeader();
  header->setSortIndicatorShown(m_sortColumn >= 0);
  header->setSortIndicator(
      m_sortColumn, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CReportList::OnSectionClicked(int column) {
  // The header has just flipped its indicator on its own; put back the one
  // the owner set, who sorts on columnClicked and sets the new one.
  ShowSortIndicator();
  emit columnClicked(column);
}

// Tooltips and the empty note.

void CReportList::SetListToolTip(const QString& text) {
  m_listToolTip = text;
  m_model->SetHeaderToolTip(text);
}

QString CReportList::ToolTipAt(const QPoint& point) const {
  const QModelIndex cell = indexAt(point);
  if (!cell.isValid()) return m_listToolTip;
  if (!IsCellTextCut(cell.row(), cell.column())) return QString();
  return cell.data(Qt::DisplayRole).toString();
}

bool CReportList::IsCellTextCut(int row, int column) const {
  const QModelIndex cell = m_model->index(row, column);
  if (!cell.isValid()) return false;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(cell);
  return m_delegate->IsTextCut(option, cell);
}

void CReportList::SetEmptyNote(const QString& text) {
  m_emptyNote = text;
  viewport()->update();
}

bool CReportList::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString tip = ToolTipAt(help->pos());
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), tip, viewport(),
                       visualRect(indexAt(help->pos())));
  }
  return true;
}

void CReportList::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  QPainter painter(viewport());
  if (m_model->rowCount(QModelIndex()) == 0) {
    DrawEmptyNote(painter);
  } else {
    DrawCurrentRowFrame(painter);
  }
}

void CReportList::DrawEmptyNote(QPainter& painter) const {
  if (m_emptyNote.isEmpty()) return;
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8),
                   Qt::AlignCenter | Qt::TextWordWrap, m_emptyNote);
}

void CReportList::DrawCurrentRowFrame(QPainter& painter) const {
  const QModelIndex current = currentIndex();
  const int columns = m_model->columnCount(QModelIndex());
  if (!hasFocus() || !current.isValid() || columns == 0) return;
  const int last = columns - 1;
  QRect row = visualRect(m_model->index(current.row(), 0));
  row.setLeft(columnViewportPosition(0));
  row.setRight(columnViewportPosition(last) + columnWidth(last) - 1);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.rect = row;
  const bool selected = selectionModel()->isRowSelected(current.row());
  frame.backgroundColor =
      palette().color(selected ? QPalette::Highlight : QPalette::Base);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

// Copying.

void CReportList::SetCopyFormatter(CopyFormatter formatter) {
  m_copyFormatter = std::move(formatter);
}

std::vector<int> CReportList::SelectedRows() const {
  std::vector<char> highlighted(m_rows.GetRowCount(), 0);
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row)
      if (row < int(highlighted.size())) highlighted[row] = 1;
  }
  std::vector<int> rows;
  for (int row = 0; row < int(highlighted.size()); ++row)
    if (highlighted[row]) rows.push_back(row);
  return rows;
}

QByteArray CReportList::CopyText() const {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return QByteArray();
  if (m_copyFormatter) return m_copyFormatter(rows);
  return QByteArray::fromStdString(TsvOfRows(m_rows, rows));
}

void CReportList::CopySelection() {
  const QByteArray text = CopyText();
  if (!text.isEmpty())
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
}

// Keyboard.

void CReportList::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    event->accept();
    return;
  }
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == 0;
  if (event->key() == Qt::Key_Space && plain) {
    // The same notification as a double click, so both toggle the flag.
    const QModelIndex current = currentIndex();
    if (current.isValid()) emit itemDoubleClicked(current.row());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

QModelIndex CReportList::moveCursor(CursorAction action,
                                    Qt::KeyboardModifiers modifiers) {
  const int rows = m_model->rowCount(QModelIndex());
  if ((action != MoveHome && action != MoveEnd) || rows == 0)
    return QTableView::moveCursor(action, modifiers);
  // Home and End go to the first and last row, not along the current one.
  const QModelIndex current = currentIndex();
  const int column = current.isValid() ? current.column() : 0;
  return m_model->index(action == MoveHome ? 0 : rows - 1, column);
}

// Context menu.

void CReportList::SetRowPathResolver(RowPathResolver resolver) {
  m_rowPath = std::move(resolver);
}

void CReportList::SetUrlOpener(UrlOpener opener) {
  m_openUrl = opener ? std::move(opener) : UrlOpener(OpenWithDesktop);
}

QMenu* CReportList::CreateRowMenu(int row) {
  if (!m_rowPath || row < 0 || row >= m_rows.GetRowCount()) return nullptr;
  return CreateFileMenu(m_rowPath(row), m_openUrl, this);
}

void CReportList::contextMenuEvent(QContextMenuEvent* event) {
  const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  const QModelIndex cell = byKeyboard ? currentIndex() : indexAt(event->pos());
  QMenu* menu = cell.isValid() ? CreateRowMenu(cell.row()) : nullptr;
  if (!menu) {
    event->ignore();
    return;
  }
  const QPoint at = byKeyboard
                        ? viewport()->mapToGlobal(visualRect(cell).bottomLeft())
                        : event->globalPos();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(at);
}
