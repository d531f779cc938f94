// Row storage, check flags and the stable callback sort of the file list.
#include "catalogue/ReportRows.h"

#include <algorithm>
#include <numeric>

namespace {
constexpr int kUnchecked = 1;
constexpr int kChecked = 2;
}  // namespace

int ReportRows::InsertColumn(int index, const ReportColumn& column) {
  const int count = GetColumnCount();
  if (index < 0 || index > count) index = count;
  m_columns.insert(m_columns.begin() + index, column);
  return index;
}

const ReportColumn* ReportRows::GetColumn(int index) const {
  if (index < 0 || index >= GetColumnCount()) return nullptr;
  return &m_columns[index];
}

int ReportRows::InsertRow(int index, const char* text) {
  if (index < 0) return -1;
  const int count = GetRowCount();
  if (index > count) index = count;
  ReportRow row;
  row.cells.emplace_back(text ? text : "");
  m_rows.insert(m_rows.begin() + index, std::move(row));
  return index;
}

int ReportRows::AppendRow(std::vector<std::string>&& cells) {
  const int position = GetRowCount();
  ReportRow row;
  row.cells = std::move(cells);
  row.itemData = position;
  m_rows.push_back(std::move(row));
  return position;
}

void ReportRows::DeleteAllRows() {
  m_rows.clear();
  m_nUnchecked = 0;
}

bool ReportRows::SetCellText(int row, int column, const char* text) {
  if (row < 0 || row >= GetRowCount() || column < 0) return false;
  if (column >= GetColumnCount() && column != 0) return false;
  std::vector<std::string>& cells = m_rows[row].cells;
  if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
  cells[column] = text ? text : "";
  return true;
}

const char* ReportRows::GetCellText(int row, int column) const {
  if (row < 0 || row >= GetRowCount() || column < 0) return "";
  const std::vector<std::string>& cells = m_rows[row].cells;
  if (column >= static_cast<int>(cells.size())) return "";
  return cells[column].c_str();
}

intptr_t ReportRows::GetItemData(int row) const {
  if (row < 0 || row >= GetRowCount()) return 0;
  return m_rows[row].itemData;
}

bool ReportRows::SetItemData(int row, intptr_t data) {
  if (row < 0 || row >= GetRowCount()) return false;
  m_rows[row].itemData = data;
  return true;
}

bool ReportRows::GetCheck(int row) const {
  if (row < 0 || row >= GetRowCount()) return true;
  return m_rows[row].stateImage != kUnchecked;
}

bool ReportRows::SetCheck(int row, bool checked) {
  if (row < 0 || row >= GetRowCount()) return false;
  int& state = m_rows[row].stateImage;
  if (state == kUnchecked) --m_nUnchecked;
  state = checked ? kChecked : kUnchecked;
  if (state == kUnchecked) ++m_nUnchecked;
  return true;
}

void ReportRows::SetAllChecks(bool checked) {
  for (ReportRow& row : m_rows)
    row.stateImage = checked ? kChecked : kUnchecked;
  m_nUnchecked = checked ? 0 : GetRowCount();
}

int ReportRows::CountChecked(int rowLimit) const {
  const int count = GetRowCount();
  if (rowLimit >= count) return count - m_nUnchecked;
  int checked = 0;
  for (int row = 0; row < rowLimit; ++row) checked += GetCheck(row) ? 1 : 0;
  return checked;
}

void ReportRows::SortItems(ReportCompare compare, intptr_t context) {
  if (!compare) return;
  std::vector<int> order(m_rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
    return compare(m_rows[left].itemData, m_rows[right].itemData, context) < 0;
  });
  ApplyOrder(std::move(order));
}

void ReportRows::ApplyOrder(std::vector<int> order) {
  const size_t count = m_rows.size();
  if (order.size() != count) return;
  std::vector<bool> used(count, false);
  for (int position : order) {
    if (position < 0 || static_cast<size_t>(position) >= count ||
        used[position]) {
      return;
    }
    used[position] = true;
  }
  std::vector<ReportRow> sorted;
  sorted.reserve(count);
  for (int position : order) sorted.push_back(std::move(m_rows[position]));
  m_rows.swap(sorted);
  m_lastOrder = std::move(order);
}
