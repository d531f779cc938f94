// Row storage, check flags and the stable callback sort of the file list.
#include "catalogue/ReportRows.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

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

namespace {

// A cell's text is what comes before its first NUL, as GetCellText reads it.
std::string_view TextBeforeNul(std::string_view text) {
  if (text.empty()) return text;  // an empty view may have no data at all
  const void* nul = std::memchr(text.data(), '\0', text.size());
  if (!nul) return text;
  return text.substr(0, static_cast<const char*>(nul) - text.data());
}

}  // namespace

std::string_view ReportRows::TextOf(const ReportCell& cell) const {
  return std::string_view(m_text.data() + cell.offset, cell.length);
}

ReportCell ReportRows::StoreText(std::string_view text) {
  return StoreCut(TextBeforeNul(text));
}

ReportCell ReportRows::StoreCut(std::string_view text) {
  if (text.empty()) return ReportCell{};
  if (m_text.size() + text.size() + 1 > std::numeric_limits<uint32_t>::max()) {
    throw std::length_error("list cell texts exceed 4 GiB");
  }
  const ReportCell cell{static_cast<uint32_t>(m_text.size()),
                        static_cast<uint32_t>(text.size())};
  m_text.append(text);
  m_text.push_back('\0');
  return cell;
}

int ReportRows::InsertRow(int index, const char* text) {
  if (index < 0) return -1;
  const int count = GetRowCount();
  if (index > count) index = count;
  ReportRow row;
  row.firstCell = static_cast<uint32_t>(m_cells.size());
  row.cellCount = 1;
  m_cells.push_back(StoreText(text ? text : ""));
  m_rows.insert(m_rows.begin() + index, row);
  return index;
}

int ReportRows::AppendRow(std::vector<std::string>&& cells) {
  std::vector<std::string_view> views(cells.begin(), cells.end());
  const int position = AppendCells(views.data(), views.size());
  cells.clear();
  return position;
}

int ReportRows::AppendRow(std::initializer_list<std::string_view> cells) {
  return AppendCells(cells.begin(), cells.size());
}

int ReportRows::AppendCells(const std::string_view* cells, size_t count) {
  const int position = GetRowCount();
  const ReportRow* previous = m_rows.empty() ? nullptr : &m_rows.back();
  ReportRow row;
  row.firstCell = static_cast<uint32_t>(m_cells.size());
  row.cellCount = static_cast<uint32_t>(count);
  row.itemData = position;
  for (size_t column = 0; column < count; ++column) {
    // Neighbouring rows often hold the same text (a folder's entry, a
    // date): such a cell shares the text already stored.
    const std::string_view text = TextBeforeNul(cells[column]);
    const ReportCell* above =
        previous && column < previous->cellCount
            ? &m_cells[previous->firstCell + column]
            : nullptr;
    if (above && TextOf(*above) == text) {
      m_cells.push_back(*above);
    } else {
      m_cells.push_back(StoreCut(text));
    }
  }
  m_rows.push_back(row);
  return position;
}

void ReportRows::TakeRows(ReportRows&& other) {
  m_rows = std::move(other.m_rows);
  m_cells = std::move(other.m_cells);
  m_text = std::move(other.m_text);
  m_nUnchecked = other.m_nUnchecked;
  m_lastOrder.clear();
  other.DeleteAllRows();
}

void ReportRows::DeleteAllRows() {
  m_rows = {};
  m_cells = {};
  m_text.assign(1, '\0');
  m_text.shrink_to_fit();
  m_nUnchecked = 0;
}

bool ReportRows::SetCellText(int row, int column, const char* text) {
  if (row < 0 || row >= GetRowCount() || column < 0) return false;
  if (column >= GetColumnCount() && column != 0) return false;
  ReportRow& target = m_rows[row];
  if (target.cellCount <= static_cast<uint32_t>(column)) {
    // The row grows: its cells move to the end of the table.
    const uint32_t first = static_cast<uint32_t>(m_cells.size());
    for (uint32_t i = 0; i < target.cellCount; ++i) {
      m_cells.push_back(m_cells[target.firstCell + i]);
    }
    m_cells.resize(first + column + 1);
    target.firstCell = first;
    target.cellCount = static_cast<uint32_t>(column) + 1;
  }
  const ReportCell cell = StoreText(text ? text : "");
  m_cells[target.firstCell + column] = cell;
  return true;
}

const ReportCell* ReportRows::Cell(int row, int column) const {
  const ReportRow& target = m_rows[row];
  if (column < 0 || static_cast<uint32_t>(column) >= target.cellCount) {
    return nullptr;
  }
  return &m_cells[target.firstCell + column];
}

const char* ReportRows::GetCellText(int row, int column) const {
  if (row < 0 || row >= GetRowCount()) return "";
  const ReportCell* cell = Cell(row, column);
  return cell ? m_text.data() + cell->offset : "";
}

std::string_view ReportRows::GetCellView(int row, int column) const {
  if (row < 0 || row >= GetRowCount()) return {};
  const ReportCell* cell = Cell(row, column);
  return cell ? TextOf(*cell) : std::string_view();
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
  for (int position : order) sorted.push_back(m_rows[position]);
  m_rows.swap(sorted);
  m_lastOrder = std::move(order);
}
