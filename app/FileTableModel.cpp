// The table model over the dialog model's rows.
#include "app/FileTableModel.h"

#include "app/DisplayText.h"
#include "catalogue/Catalogue.h"

FileTableModel::FileTableModel(const ReportRows& rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows) {}

int FileTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_rows.GetRowCount();
}

int FileTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_rows.GetColumnCount();
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::DisplayRole)
    return ToDisplayText(m_rows.GetCellText(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) return Alignment(index.column());
  if (role == Qt::CheckStateRole && index.column() == COLUMN_MARK)
    return m_rows.GetCheck(index.row()) ? Qt::Checked : Qt::Unchecked;
  return QVariant();
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == COLUMN_MARK) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool FileTableModel::setData(const QModelIndex& index, const QVariant&,
                             int role) {
  if (role != Qt::CheckStateRole || index.column() != COLUMN_MARK || !m_toggle)
    return false;
  m_toggle(index.row());
  return true;
}

void FileTableModel::SetMarkToggle(std::function<void(int row)> toggle) {
  m_toggle = std::move(toggle);
}

void FileTableModel::MarksChanged() {
  const int rows = rowCount();
  if (rows == 0) return;
  emit dataChanged(index(0, COLUMN_MARK), index(rows - 1, COLUMN_MARK),
                   {Qt::CheckStateRole});
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation,
                                    int role) const {
  const ReportColumn* column = m_rows.GetColumn(section);
  if (orientation != Qt::Horizontal || !column) return QVariant();
  if (role == Qt::DisplayRole) return ToDisplayText(column->title);
  if (role == Qt::TextAlignmentRole) return Alignment(section);
  return QVariant();
}

void FileTableModel::EndMove(const std::vector<int>& order) {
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
  emit layoutChanged();
}

QVariant FileTableModel::Alignment(int column) const {
  const ReportColumn* info = m_rows.GetColumn(column);
  const bool right = info && info->align == REPORT_ALIGN_RIGHT;
  return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}
