// The file list widget and the small table model it shows.
#include "app/ReportList.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>

#include "app/DisplayText.h"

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
    return QVariant();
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
};

CReportList::CReportList(QWidget* parent)
    : QTableView(parent), m_model(new ReportModel(m_rows, this)) {
  setModel(m_model);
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
          &CReportList::columnClicked);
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
}

void CReportList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  QTableView::mouseDoubleClickEvent(event);
  emit itemDoubleClicked(cell.isValid() ? cell.row() : -1);
}
