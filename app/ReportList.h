// The file list widget: a report view over ReportRows.
//
// It offers the list operations the dialog needs by role: columns with
// title, alignment and width; rows of cell texts with item data and a check
// flag (kept, not drawn); a stable sort by callback and context; and
// notifications for header clicks, double clicks and state changes. Between
// BeginUpdate and EndUpdate changes are gathered and the view refreshed once,
// which keeps a scan of many thousand rows fast.
#pragma once

#include <QTableView>
#include <cstdint>
#include <functional>

#include "catalogue/ReportRows.h"

class ReportModel;

// Extended style bits of the list, as the dialog sets them.
inline constexpr uint32_t LIST_EX_GRIDLINES = 0x01;
inline constexpr uint32_t LIST_EX_FULLROWSELECT = 0x20;

class CReportList : public QTableView {
  Q_OBJECT

 public:
  explicit CReportList(QWidget* parent = nullptr);
  ~CReportList() override;

  // Replaces the whole extended style (grid lines, full-row selection).
  void SetExtendedStyle(uint32_t style);
  uint32_t GetExtendedStyle() const { return m_extendedStyle; }

  // Inserts a column; returns its index.
  int InsertColumn(int index, const char* title, int align, int width);
  // Number of header items.
  int GetHeaderItemCount() const;

  // Inserts a row whose first cell is `text`; returns its index, -1 when
  // `index` is negative.
  int InsertItem(int index, const char* text);
  int GetItemCount() const { return m_rows.GetRowCount(); }
  void DeleteAllItems();
  // False when the row or column does not exist.
  bool SetItemText(int row, int column, const char* text);
  // "" for a missing row or column.
  const char* GetItemText(int row, int column) const;
  bool SetItemData(int row, intptr_t data);
  intptr_t GetItemData(int row) const;

  // Check flags: reading counts a never-set flag as checked. Each change
  // sends itemStateChanged; SetAllChecks sends it once for all rows.
  bool GetCheck(int row) const;
  bool SetCheck(int row, bool checked);
  void SetAllChecks(bool checked);
  int CountChecked(int rowLimit) const { return m_rows.CountChecked(rowLimit); }

  // Stable sort of the rows by `compare` with `context`.
  void SortItems(ReportCompare compare, intptr_t context);
  // Runs `sort`, which reorders Rows() with SortItems, and keeps the
  // selection and the current row on the rows they were on.
  void RunSort(const std::function<void(ReportRows&)>& sort);

  // Direct access to the rows, for whole-list operations; wrap changes in
  // BeginUpdate and EndUpdate.
  ReportRows& Rows() { return m_rows; }
  const ReportRows& Rows() const { return m_rows; }
  void BeginUpdate();
  void EndUpdate();

 signals:
  // A header click, with the column index.
  void columnClicked(int column);
  // A double click, with the row index, -1 when it was not on a row.
  void itemDoubleClicked(int row);
  // A row's check flag or the selection changed; -1 for many rows at once.
  void itemStateChanged(int row);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ReportRows m_rows;
  ReportModel* m_model;
  uint32_t m_extendedStyle = 0;
  int m_updateDepth = 0;
  std::vector<int> m_widthsBeforeUpdate;  // the user's column widths
};
