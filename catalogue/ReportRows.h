// The rows and columns behind the file list, without any toolkit.
//
// A row holds its cell texts (8-bit library text), an item-data integer and
// a check flag kept as a state-image index: 0 not yet set, 1 not checked,
// 2 checked. Reading a flag gives the index minus 1 and any non-zero result
// counts as checked, so a row whose flag was never set reads as checked. The
// number of checked rows is kept up to date with every flag change, so the
// count costs nothing however often it is asked for.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum ReportAlign { REPORT_ALIGN_LEFT = 0, REPORT_ALIGN_RIGHT = 1 };

struct ReportColumn {
  std::string title;
  int align = REPORT_ALIGN_LEFT;
  int width = 0;  // pixels
};

class ReportRows {
 public:
  // Appends a column when `index` is at or past the end, else inserts it
  // there; returns its index.
  int InsertColumn(int index, const ReportColumn& column);
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  // The column at `index`; null when there is none.
  const ReportColumn* GetColumn(int index) const;

  int GetRowCount() const { return static_cast<int>(m_states.size()); }
  // Inserts a row whose first cell is `text` (appended when `index` is at or
  // past the end); returns its index, -1 when `index` is negative.
  int InsertRow(int index, const char* text);
  // Appends a row with these cells, item data equal to its position and no
  // flag set; returns its position. A cell's text ends at its first NUL, as
  // GetCellText reads it.
  int AppendRow(std::vector<std::string>&& cells);
  int AppendRow(std::initializer_list<std::string_view> cells);
  // Takes over the rows of `other` (texts, item data and flags); the
  // columns stay this list's own.
  void TakeRows(ReportRows&& other);
  void DeleteAllRows();
  // Sets one cell; false when the row or column does not exist.
  bool SetCellText(int row, int column, const char* text);
  // The text of one cell; "" for a missing row, column or cell. The pointer
  // holds until the next change of the list's cells.
  const char* GetCellText(int row, int column) const;
  // The same text with its length, known without counting.
  std::string_view GetCellView(int row, int column) const;
  // Item data of a row; 0 for a missing row.
  intptr_t GetItemData(int row) const;
  bool SetItemData(int row, intptr_t data);
  // Sets every row's item data to its position (the same as SetItemData(row,
  // row) for each row), without a value stored per row.
  void NumberItemData();

  // The flag of a row as the platform list reads it: checked for every
  // state except 1 (a missing row reads as never set, so checked).
  bool GetCheck(int row) const;
  // Sets one row's flag; false for a missing row.
  bool SetCheck(int row, bool checked);
  // Gives every row the same flag in one pass.
  void SetAllChecks(bool checked);
  // Checked rows among the first `rowLimit` rows.
  int CountChecked(int rowLimit) const;

  // Puts the rows in `order` (old positions by new position, each once);
  // does nothing when `order` is not such a list.
  void ApplyOrder(std::vector<int> order);
  // The old position of each row after the last sort, by new position.
  const std::vector<int>& LastSortOrder() const { return m_lastOrder; }

 private:
  // Where the item data of the rows comes from: most lists only ever number
  // their rows, so the numbers are kept as a rule, not a value per row.
  enum class ItemDataRule {
    kPosition,   // each row's item data is its position
    kLastOrder,  // each row's item data is its place before the last sort
    kStored,     // m_itemData holds every row's value
  };

  // The text offset of `row`'s cell at `column`; that of the empty text
  // when the row has no such cell.
  uint32_t CellAt(int row, int column) const;
  std::string_view TextAt(uint32_t offset) const;
  // Stores `text` (up to its first NUL) in the text block.
  uint32_t StoreText(std::string_view text);
  // The same for a text that holds no NUL.
  uint32_t StoreCut(std::string_view text);
  // The text of a new cell: an equal text stored before when one is at
  // hand (the cell above, or a short text seen recently), else a new one.
  uint32_t StoreShared(std::string_view text, uint32_t above);
  int AppendCells(const std::string_view* cells, size_t count);
  // Gives every row `stride` cells, the new ones empty.
  void Widen(uint32_t stride);
  // Writes the item data of every row into m_itemData.
  void StoreItemData();

  std::vector<ReportColumn> m_columns;
  // Cells by row, m_stride to a row: each the offset of its text in m_text.
  // Reordering rows moves these offsets, never a text.
  std::vector<uint32_t> m_cells;
  uint32_t m_stride = 0;
  std::vector<uint8_t> m_states;  // a row's state image
  ItemDataRule m_itemDataRule = ItemDataRule::kPosition;
  std::vector<intptr_t> m_itemData;  // kStored only
  // Every text as its length (one byte, or 255 after a 4-byte length), its
  // bytes and a NUL; a cell holds the offset of the bytes. Offset 1 is the
  // empty text. Cells may share a text; a changed cell gets a text of its
  // own, and its old text stays until the rows are deleted.
  std::string m_text = std::string(2, '\0');
  // Offsets of short texts stored lately, by a hash of the text, so that
  // the many cells of a listing that repeat (versions, sizes, dates) share
  // their text however far apart they are. Empty until the first row.
  std::vector<uint32_t> m_recentTexts;
  int m_nUnchecked = 0;  // rows whose state image is 1
  std::vector<int> m_lastOrder;
};
