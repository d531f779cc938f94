// The file list widget: a view over a table model, with the keys, menu,
// tooltips and note a list needs.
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

CReportList::CReportList(QWidget* parent)
    : QTableView(parent), m_delegate(new RowDelegate(this)) {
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
  horizontalHeader()->viewport()->installEventFilter(this);
  SetExtendedStyle(0);
}

void CReportList::setModel(QAbstractItemModel* model) {
  if (this->model()) this->model()->disconnect(this);
  QTableView::setModel(model);
  if (!model) return;
  connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
          &CReportList::KeepColumnWidths);
  connect(model, &QAbstractItemModel::modelReset, this,
          &CReportList::RestoreColumnWidths);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CReportList::rowSelectionChanged);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          &CReportList::rowSelectionChanged);
  ShowSortIndicator();
}

CReportList::~CReportList() = default;

void CReportList::SetExtendedStyle(uint32_t style) {
  m_extendedStyle = style;
  setShowGrid((style & LIST_EX_GRIDLINES) != 0);
  setSelectionBehavior((style & LIST_EX_FULLROWSELECT)
                           ? QAbstractItemView::SelectRows
                           : QAbstractItemView::SelectItems);
}

int CReportList::RowTotal() const {
  return model() ? model()->rowCount() : 0;
}

// A model reset gives every section its default size; the widths the
// columns have now, perhaps set by the user, come back after it.
void CReportList::KeepColumnWidths() {
  m_widthsBeforeReset.clear();
  for (int column = 0; column < horizontalHeader()->count(); ++column)
    m_widthsBeforeReset.push_back(columnWidth(column));
}

void CReportList::RestoreColumnWidths() {
  const int kept = static_cast<int>(m_widthsBeforeReset.size());
  for (int column = 0; column < kept && column < horizontalHeader()->count();
       ++column)
    setColumnWidth(column, m_widthsBeforeReset[column]);
  ShowSortIndicator();
}

void CReportList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const QModelIndex cell = indexAt(point);
  const bool onCheckBox = IsOnCheckBox(point);
  QTableView::mouseDoubleClickEvent(event);
  if (!onCheckBox) emit itemDoubleClicked(cell.isValid() ? cell.row() : -1);
}

bool CReportList::IsOnCheckBox(const QPoint& point) const {
  const QModelIndex cell = indexAt(point);
  if (!cell.isValid()) return false;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(cell);
  return m_delegate->IsOnCheckBox(option, cell, point);
}

// Sort indicator.

void CReportList::SetSortIndicator(int column, bool ascending) {
  m_sortColumn = column < 0 ? -1 : column;
  m_sortAscending = ascending;
  ShowSortIndicator();
}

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

void CReportList::SetListToolTip(const QString& text) { m_listToolTip = text; }

// The header shows the list's own tooltip.
bool CReportList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport() &&
      event->type() == QEvent::ToolTip) {
    if (m_listToolTip.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                         m_listToolTip, horizontalHeader());
    }
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

QString CReportList::ToolTipAt(const QPoint& point) const {
  const QModelIndex cell = indexAt(point);
  if (!cell.isValid()) return m_listToolTip;
  if (!IsCellTextCut(cell.row(), cell.column())) return QString();
  return WrappedToolTip(cell.data(Qt::DisplayRole).toString());
}

bool CReportList::IsCellTextCut(int row, int column) const {
  const QModelIndex cell = model() ? model()->index(row, column) : QModelIndex();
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
  if (RowTotal() == 0) {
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
  const int columns = model() ? model()->columnCount() : 0;
  if (!hasFocus() || !current.isValid() || columns == 0) return;
  const int last = columns - 1;
  QRect row = visualRect(model()->index(current.row(), 0));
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
  std::vector<char> highlighted(RowTotal(), 0);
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
  if (rows.empty() || !m_copyFormatter) return QByteArray();
  return m_copyFormatter(rows);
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
  const int rows = RowTotal();
  if ((action != MoveHome && action != MoveEnd) || rows == 0)
    return QTableView::moveCursor(action, modifiers);
  // Home and End go to the first and last row, not along the current one.
  const QModelIndex current = currentIndex();
  const int column = current.isValid() ? current.column() : 0;
  return model()->index(action == MoveHome ? 0 : rows - 1, column);
}

// Context menu.

void CReportList::SetRowPathResolver(RowPathResolver resolver) {
  m_rowPath = std::move(resolver);
}

void CReportList::SetUrlOpener(UrlOpener opener) {
  m_openUrl = opener ? std::move(opener) : UrlOpener(OpenWithDesktop);
}

QMenu* CReportList::CreateRowMenu(int row) {
  if (!m_rowPath || row < 0 || row >= RowTotal()) return nullptr;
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

QString WrappedToolTip(const QString& text, int width) {
  if (width < 2 || text.size() <= width) return text;
  QString wrapped;
  QString rest = text;
  while (rest.size() > width) {
    // Break after the last separator of the line's second half, else at the
    // width itself.
    qsizetype cut = width;
    for (qsizetype at = width - 1; at >= width / 2; --at) {
      const QChar ch = rest.at(at);
      if (ch == u'/' || ch == u'\\' || ch == u' ') {
        cut = at + 1;
        break;
      }
    }
    wrapped += rest.left(cut) + u'\n';
    rest.remove(0, cut);
  }
  return wrapped + rest;
}
