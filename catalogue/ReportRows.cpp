// Row storage and check flags of the file list: cells as offsets into one
// text block, a byte of state and (when not a rule) item data per row.
#include "catalogue/ReportRows.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {
// Keeps a table of texts as 32-bit offsets into one growing text block, m_stride cells to a row,
// with a state byte per row beside them. Stored bytes are not changed in place, so equal cells can
// share an offset, and a replaced text stays until all rows are deleted. Item data stays implicit,
// as the row's position or the last applied order, until an edit needs real values and
// StoreItemData writes them out. Code that adds or moves rows has to keep cells, states, item data
// and the unchecked count in step.
constexpr int kUnchecked = 1;
// A new row has state 0, which is neither value; GetCheck tests only for kUnchecked and so reports
// it as checked.
constexpr int kChecked = 2;

// The offset of the empty text: its length byte is m_text[0].
constexpr uint32_t kEmptyText = 1;
// A length byte of 255 says the real length is the four bytes before it.
constexpr unsigned char kLongLength = 255;
// Texts this short are looked up among the recent ones before being stored.
constexpr size_t kSharedTextLimit = 24;
constexpr size_t kRecentTextSlots = 4096;  // a power of two

// A cell's text is what comes before its first NUL, as GetCellText reads it.
std::string_view TextBeforeNul(std::string_view text) {
  if (text.empty()) return text;  // an empty view may have no data at all
  const void* nul = std::memchr(text.data(), '\0', text.size());
  if (!nul) return text;
  return text.substr(0, static_cast<const char*>(nul) - text.data());
}

// A slot for a short text (at most kSharedTextLimit bytes) among the recent
// ones: its bytes read as three words, mixed by multiplication.
size_t RecentTextSlot(std::string_view text) {
  // Zeroed first, so that the bytes past a short text's end are fixed and equal texts reach the
  // same slot. 24 bytes fill the three words exactly, so a higher kSharedTextLimit needs a larger
  // array.
  uint64_t words[3] = {};
  std::memcpy(words, text.data(), text.size());
  uint64_t hash = text.size();
  hash ^= words[0] * 0x9E3779B97F4A7C15ull;
  hash ^= (words[1] + hash) * 0xBF58476D1CE4E5B9ull;
  hash ^= (words[2] + hash) * 0x94D049BB133111EBull;
  // The mask gives a slot from 0 to 4095; it reaches every slot only because the slot count is a
  // power of two.
  return (hash ^ (hash >> 32)) & (kRecentTextSlots - 1);
}

}  // namespace

// An index outside the present columns appends. Only the column list changes: cells already stored
// keep their column numbers and do not shift along.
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

// The offset names a text's first byte, with its length just before it. In a fresh block of 2
// bytes, a 300-byte text puts its length in bytes 2 to 5 and the 255 mark in byte 6, and gets
// offset 7; text - 5 is then byte 2. The length may be unaligned, hence the memcpy.
std::string_view ReportRows::TextAt(uint32_t offset) const {
  const char* text = m_text.data() + offset;
  uint32_t length = static_cast<unsigned char>(text[-1]);
  if (length == kLongLength) std::memcpy(&length, text - 5, sizeof length);
  return std::string_view(text, length);
}

uint32_t ReportRows::StoreText(std::string_view text) {
  return StoreCut(TextBeforeNul(text));
}

uint32_t ReportRows::StoreCut(std::string_view text) {
  if (text.empty()) return kEmptyText;
  const bool isLong = text.size() >= kLongLength;
  const size_t prefix = isLong ? 5 : 1;
  // Counts the prefix, the text and its final NUL, so that offsets keep fitting 32 bits. Testing
  // before the first append leaves the block unchanged when this throws.
  if (m_text.size() + prefix + text.size() + 1 >
      std::numeric_limits<uint32_t>::max()) {
    throw std::length_error("list cell texts exceed 4 GiB");
  }
  if (isLong) {
    const uint32_t length = static_cast<uint32_t>(text.size());
    char bytes[sizeof length];
    std::memcpy(bytes, &length, sizeof length);
    m_text.append(bytes, sizeof bytes);
    m_text.push_back(static_cast<char>(kLongLength));
  } else {
    m_text.push_back(static_cast<char>(text.size()));
  }
  const uint32_t offset = static_cast<uint32_t>(m_text.size());
  m_text.append(text);
  m_text.push_back('\0');
  return offset;
}

// Tries the cell above, then the recent texts, and stores a new copy only when both differ.
// Expects a text already cut at its first NUL.
uint32_t ReportRows::StoreShared(std::string_view text, uint32_t above) {
  if (text.empty()) return kEmptyText;
  if (above != kEmptyText && TextAt(above) == text) return above;
  if (text.size() > kSharedTextLimit) return StoreCut(text);
  if (m_recentTexts.empty()) m_recentTexts.assign(kRecentTextSlots, 0);
  uint32_t& slot = m_recentTexts[RecentTextSlot(text)];
  // Slot value 0 means unused, since no text has offset 0. Two texts may fall on one slot, so the
  // bytes are compared; the newer text then takes the slot, which costs at most a duplicate copy
  // later.
  if (slot == 0 || TextAt(slot) != text) slot = StoreCut(text);
  return slot;
}

int ReportRows::InsertRow(int index, const char* text) {
  if (index < 0) return -1;
  const int count = GetRowCount();
  if (index > count) index = count;
  // Both implicit rules depend on row positions, which an insertion shifts, so the values are
  // written out first. The new row's own item data is 0.
  StoreItemData();
  if (m_stride == 0) Widen(1);
  const uint32_t cell = StoreText(text ? text : "");
  const auto at = m_cells.begin() + size_t(index) * m_stride;
  const auto inserted = m_cells.insert(at, m_stride, kEmptyText);
  *inserted = cell;
  m_states.insert(m_states.begin() + index, 0);
  m_itemData.insert(m_itemData.begin() + index, 0);
  return index;
}

int ReportRows::AppendRow(std::vector<std::string>&& cells) {
  std::vector<std::string_view> views(cells.begin(), cells.end());
  const int position = AppendCells(views.data(), views.size());
  // The views point into these strings, so they may be cleared only after AppendCells has copied
  // the text.
  cells.clear();
  return position;
}

int ReportRows::AppendRow(std::initializer_list<std::string_view> cells) {
  return AppendCells(cells.begin(), cells.size());
}

int ReportRows::AppendCells(const std::string_view* cells, size_t count) {
  const int position = GetRowCount();
  if (position == std::numeric_limits<int>::max()) {
    throw std::length_error("list rows exceed the count an int holds");
  }
  // The last order has no entry for an appended row. The position rule needs no such step, as the
  // new row's number is already its value.
  if (m_itemDataRule == ItemDataRule::kLastOrder) StoreItemData();
  if (count > m_stride) Widen(static_cast<uint32_t>(count));
  const size_t first = m_cells.size();
  m_cells.resize(first + m_stride, kEmptyText);
  for (size_t column = 0; column < count; ++column) {
    // Neighbouring rows often hold the same text (a folder's entry, a
    // date): such a cell shares the text of the cell above.
    const uint32_t above =
        position > 0 ? m_cells[first - m_stride + column] : kEmptyText;
    m_cells[first + column] = StoreShared(TextBeforeNul(cells[column]), above);
  }
  m_states.push_back(0);
  if (m_itemDataRule == ItemDataRule::kStored) m_itemData.push_back(position);
  return position;
}

// Never narrows. Each row moves to its new start: going from 2 to 5 cells, row 3 moves from cell 6
// to cell 15. Rows are counted by their states because at stride 0 they have no cells.
void ReportRows::Widen(uint32_t stride) {
  if (stride <= m_stride) return;
  const size_t rows = m_states.size();
  std::vector<uint32_t> wider(rows * stride, kEmptyText);
  for (size_t row = 0; row < rows; ++row) {
    std::copy_n(m_cells.begin() + row * m_stride, m_stride,
                wider.begin() + row * stride);
  }
  m_cells.swap(wider);
  m_stride = stride;
}

// Gives each row the value GetItemData reports for it now. The rule changes last because the loop
// still reads it.
void ReportRows::StoreItemData() {
  if (m_itemDataRule == ItemDataRule::kStored) return;
  const size_t rows = m_states.size();
  m_itemData.resize(rows);
  for (size_t row = 0; row < rows; ++row) {
    m_itemData[row] = m_itemDataRule == ItemDataRule::kPosition
                          ? static_cast<intptr_t>(row)
                          : m_lastOrder[row];
  }
  m_itemDataRule = ItemDataRule::kStored;
}

void ReportRows::TakeRows(ReportRows&& other) {
  m_cells = std::move(other.m_cells);
  m_stride = other.m_stride;
  m_states = std::move(other.m_states);
  m_itemDataRule = other.m_itemDataRule;
  m_itemData = std::move(other.m_itemData);
  m_text = std::move(other.m_text);
  m_recentTexts = std::move(other.m_recentTexts);
  m_nUnchecked = other.m_nUnchecked;
  m_lastOrder = std::move(other.m_lastOrder);
  // An order taken from the other table is used only to work out the item data and is then
  // dropped. The columns are not taken.
  if (m_itemDataRule == ItemDataRule::kLastOrder) StoreItemData();
  m_lastOrder.clear();
  // Moved-from members have no promised contents; this gives the other table back its valid empty
  // state.
  other.DeleteAllRows();
}

void ReportRows::DeleteAllRows() {
  m_cells = {};
  m_stride = 0;
  m_states = {};
  m_itemDataRule = ItemDataRule::kPosition;
  m_itemData = {};
  // Byte 0 is the empty text's length and byte 1 its NUL, so kEmptyText can be read before
  // anything is stored.
  m_text.assign(2, '\0');
  m_text.shrink_to_fit();
  // These offsets point into the text just dropped; kept, they would match against unrelated
  // bytes.
  m_recentTexts = {};
  m_nUnchecked = 0;
}

bool ReportRows::SetCellText(int row, int column, const char* text) {
  if (row < 0 || row >= GetRowCount() || column < 0) return false;
  // Column 0 is accepted even while no columns are defined.
  if (column >= GetColumnCount() && column != 0) return false;
  if (static_cast<uint32_t>(column) >= m_stride) {
    Widen(static_cast<uint32_t>(column) + 1);
  }
  // Only this cell's offset changes; the old bytes stay, as other cells may share them.
  m_cells[size_t(row) * m_stride + column] = StoreText(text ? text : "");
  return true;
}

// The caller must have checked the row; a column beyond the stride reads as empty.
uint32_t ReportRows::CellAt(int row, int column) const {
  if (column < 0 || static_cast<uint32_t>(column) >= m_stride) {
    return kEmptyText;
  }
  return m_cells[size_t(row) * m_stride + column];
}

// The pointer leads into the text block, so storing another text may invalidate it.
const char* ReportRows::GetCellText(int row, int column) const {
  if (row < 0 || row >= GetRowCount()) return "";
  return m_text.data() + CellAt(row, column);
}

std::string_view ReportRows::GetCellView(int row, int column) const {
  if (row < 0 || row >= GetRowCount()) return {};
  return TextAt(CellAt(row, column));
}

intptr_t ReportRows::GetItemData(int row) const {
  if (row < 0 || row >= GetRowCount()) return 0;
  switch (m_itemDataRule) {
    case ItemDataRule::kPosition: return row;
    case ItemDataRule::kLastOrder: return m_lastOrder[row];
    case ItemDataRule::kStored: break;
  }
  return m_itemData[row];
}

bool ReportRows::SetItemData(int row, intptr_t data) {
  if (row < 0 || row >= GetRowCount()) return false;
  // Writing back an equal value keeps the implicit rule and avoids an array of stored values.
  if (GetItemData(row) == data) return true;
  StoreItemData();
  m_itemData[row] = data;
  return true;
}

void ReportRows::NumberItemData() {
  m_itemDataRule = ItemDataRule::kPosition;
  m_itemData = {};
}

bool ReportRows::GetCheck(int row) const {
  if (row < 0 || row >= GetRowCount()) return true;
  return m_states[row] != kUnchecked;
}

bool ReportRows::SetCheck(int row, bool checked) {
  if (row < 0 || row >= GetRowCount()) return false;
  uint8_t& state = m_states[row];
  // The old state leaves the count before the new one enters it, so unchecking a row twice counts
  // it once.
  if (state == kUnchecked) --m_nUnchecked;
  state = checked ? kChecked : kUnchecked;
  if (state == kUnchecked) ++m_nUnchecked;
  return true;
}

void ReportRows::SetAllChecks(bool checked) {
  std::fill(m_states.begin(), m_states.end(), checked ? kChecked : kUnchecked);
  m_nUnchecked = checked ? 0 : GetRowCount();
}

int ReportRows::CountChecked(int rowLimit) const {
  const int count = GetRowCount();
  // With 10 rows, 3 of them unchecked, a limit of 10 or more gives 7 without a loop.
  if (rowLimit >= count) return count - m_nUnchecked;
  int checked = 0;
  for (int row = 0; row < rowLimit; ++row) checked += GetCheck(row) ? 1 : 0;
  return checked;
}

// Place `to` receives the row formerly at order[to]: {2, 0, 1} turns A, B, C into C, A, B. An
// order of the wrong length, or with a position out of range or repeated, changes nothing.
void ReportRows::ApplyOrder(std::vector<int> order) {
  const size_t count = m_states.size();
  if (order.size() != count) return;
  std::vector<bool> pending(count, false);
  for (int position : order) {
    if (position < 0 || static_cast<size_t>(position) >= count ||
        pending[position]) {
      return;
    }
    pending[position] = true;
  }
  // The values of an earlier order belong to the rows, so they are stored and then move along with
  // them.
  if (m_itemDataRule == ItemDataRule::kLastOrder) StoreItemData();
  const bool stored = m_itemDataRule == ItemDataRule::kStored;
  // Row `to` takes row `from`'s cells, state and item data; `from` < 0 is
  // the row held aside.
  std::vector<uint32_t> heldCells(m_stride);
  uint8_t heldState = 0;
  intptr_t heldData = 0;
  const auto moveRow = [&](size_t to, std::ptrdiff_t from) {
    uint32_t* target = m_cells.data() + to * m_stride;
    if (from < 0) {
      std::copy_n(heldCells.data(), m_stride, target);
      m_states[to] = heldState;
      if (stored) m_itemData[to] = heldData;
      return;
    }
    std::copy_n(m_cells.data() + size_t(from) * m_stride, m_stride, target);
    m_states[to] = m_states[from];
    if (stored) m_itemData[to] = m_itemData[from];
  };
  // In place, one cycle of the permutation at a time: the row at a cycle's
  // start is held aside while each place takes the row the order names.
  for (size_t start = 0; start < count; ++start) {
    // The flags set during the check now mark places not yet filled; a cleared one was handled in
    // an earlier cycle.
    if (!pending[start]) continue;
    std::copy_n(m_cells.data() + start * m_stride, m_stride, heldCells.data());
    heldState = m_states[start];
    if (stored) heldData = m_itemData[start];
    size_t place = start;
    for (;;) {
      pending[place] = false;
      const size_t from = static_cast<size_t>(order[place]);
      // The cycle closes here: its first row was overwritten, so the held copy is used. For {2, 0,
      // 1}, place 0 takes row 2, place 2 takes row 1, and place 1 takes the held row 0.
      if (from == start) {
        moveRow(place, -1);
        break;
      }
      moveRow(place, static_cast<std::ptrdiff_t>(from));
      place = from;
    }
  }
  // Each row's value was its old position, which is exactly what the order lists, so the order
  // itself serves as the item data.
  if (m_itemDataRule == ItemDataRule::kPosition) {
    m_itemDataRule = ItemDataRule::kLastOrder;
  }
  m_lastOrder = std::move(order);
}
