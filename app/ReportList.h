// The file list widget: a report view over ReportRows.
//
// It offers the list operations the dialog needs by role: columns with
// title, alignment and width; rows of cell texts with item data and a check
// flag (kept, not drawn); a stable sort by callback and context; and
// notifications for header clicks, double clicks and state changes. Between
// BeginUpdate and EndUpdate changes are gathered and the view refreshed once,
// which keeps a scan of many thousand rows fast.
//
// Around these it behaves as people expect a list to: the current row is
// framed as a whole, Space toggles a row's flag as a double click does, Home
// and End go to the first and last row, Ctrl+C copies the highlighted rows as
// listing text, a cut cell shows its full text as a tooltip, a row has a
// context menu for its file, and an empty list can show a note.
#pragma once

#include <QTableView>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/FileMenu.h"
#include "catalogue/ReportRows.h"

class QMenu;
class ReportModel;
class RowDelegate;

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

  /// @name Sort indicator
  /// The list never sorts by itself: a header click only sends
  /// columnClicked, and the indicator shows what its owner last set.
  /// @{
  // Shows the indicator on `column` for the order just applied (drawn as
  // the style draws ascending and descending order).
  void SetSortIndicator(int column, bool ascending);
  // Hides the indicator.
  void ClearSortIndicator();
  // The column of the indicator; -1 when it is hidden.
  int SortIndicatorColumn() const { return m_sortColumn; }
  bool SortIndicatorAscending() const { return m_sortAscending; }
  /// @}

  /// @name Tooltips and the empty note
  /// @{
  // The tooltip of the list itself (over the header and the space below the
  // rows); an empty text shows none there.
  void SetListToolTip(const QString& text);
  // The tooltip at `point` of the viewport: a cell's full text when it is
  // cut at the column's width, the list's tooltip below the rows, else "".
  QString ToolTipAt(const QPoint& point) const;
  // True when the text of the cell is cut at its column's width; false for a
  // missing cell.
  bool IsCellTextCut(int row, int column) const;
  // A note drawn in the middle of the list while it has no rows; an empty
  // text draws none.
  void SetEmptyNote(const QString& text);
  const QString& EmptyNote() const { return m_emptyNote; }
  /// @}

  /// @name Copying
  /// @{
  // Makes the text that Ctrl+C copies from row positions (in view order);
  // the default is the catalogue's TSV listing of those rows, as
  // `tarnlib --list` writes it. An empty function restores it.
  using CopyFormatter = std::function<QByteArray(const std::vector<int>&)>;
  void SetCopyFormatter(CopyFormatter formatter);
  // The highlighted rows, in view order.
  std::vector<int> SelectedRows() const;
  // The formatter's text for the highlighted rows; "" when none is
  // highlighted.
  QByteArray CopyText() const;
  // Puts CopyText on the clipboard; does nothing when no row is highlighted.
  void CopySelection();
  /// @}

  /// @name The row's context menu
  /// @{
  // Gives the full native path of the file in a row; "" when it has none,
  // which disables the menu's actions. Without a resolver there is no menu.
  using RowPathResolver = std::function<QByteArray(int row)>;
  void SetRowPathResolver(RowPathResolver resolver);
  // Opens the menu's URLs; the default is the desktop's opener.
  void SetUrlOpener(UrlOpener opener);
  // A new menu (owned by the list) for `row`; null when the row does not
  // exist or no resolver is set. The context menu event shows this menu.
  QMenu* CreateRowMenu(int row);
  /// @}

 signals:
  // A header click, with the column index.
  void columnClicked(int column);
  // A double click or Space, with the row index, -1 when not on a row.
  void itemDoubleClicked(int row);
  // A row's check flag or the selection changed; -1 for many rows at once.
  void itemStateChanged(int row);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action,
                         Qt::KeyboardModifiers modifiers) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnSectionClicked(int column);
  void ShowSortIndicator();
  void DrawCurrentRowFrame(QPainter& painter) const;
  void DrawEmptyNote(QPainter& painter) const;

  ReportRows m_rows;
  ReportModel* m_model;
  RowDelegate* m_delegate;
  uint32_t m_extendedStyle = 0;
  int m_updateDepth = 0;
  std::vector<int> m_widthsBeforeUpdate;  // the user's column widths
  int m_sortColumn = -1;
  bool m_sortAscending = true;
  QString m_listToolTip;
  QString m_emptyNote;
  CopyFormatter m_copyFormatter;
  RowPathResolver m_rowPath;
  UrlOpener m_openUrl = OpenWithDesktop;
};
