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

// Where a cell's text lies in the list's one text block: `length` bytes
// from `offset`, followed by a NUL.
struct ReportCell {
  uint32_t offset = 0;
  uint32_t length = 0;
};

// A row: its cells are `cellCount` entries of the list's cell table from
// `firstCell` (missing cells are empty), so a row is a few numbers and
// reordering rows moves no text.
struct ReportRow {
  uint32_t firstCell = 0;
  uint32_t cellCount = 0;
  intptr_t itemData = 0;
  int stateImage = 0;  // 0 not set, 1 not checked, 2 checked
};

class ReportRows {
 public:
  // Appends a column when `index` is at or past the end, else inserts it
  // there; returns its index.
  int InsertColumn(int index, const ReportColumn& column);
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  // The column at `index`; null when there is none.
  const ReportColumn* GetColumn(int index) const;

  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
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
  // The cell of `row` (valid) at `column`; null when the row has none.
  const ReportCell* Cell(int row, int column) const;
  // Stores `text` (up to its first NUL) in the text block.
  ReportCell StoreText(std::string_view text);
  // The same for a text that holds no NUL.
  ReportCell StoreCut(std::string_view text);
  std::string_view TextOf(const ReportCell& cell) const;
  int AppendCells(const std::string_view* cells, size_t count);

  std::vector<ReportColumn> m_columns;
  std::vector<ReportRow> m_rows;
  std::vector<ReportCell> m_cells;
  // Every cell's text followed by a NUL; offset 0 is the empty text. Cells
  // with the same text may share it; a changed cell gets a text of its own,
  // and its old text stays until the rows are deleted.
  std::string m_text = std::string(1, '\0');
  int m_nUnchecked = 0;  // rows whose state image is 1
  std::vector<int> m_lastOrder;
};
