// The file list widget: a report view that draws any table model (the
// window gives it FileTableModel over the dialog model's rows). It owns no
// rows and decides nothing about them: header clicks, double clicks and
// Space only send signals (a click on a check box goes to the table model),
// and the sort indicator shows what its owner set.
//
// Around these it behaves as people expect a list to: full-row selection
// with grid lines (the extended style), the current row framed as a whole,
// Home and End go to the first and last row, Ctrl+C copies the highlighted
// rows through its owner's formatter, a cut cell shows its full text as a
// (wrapped) tooltip, a row has a context menu for its file, and an empty
// list can show a note. Column widths the user set survive a model reset.
#pragma once

#include <QTableView>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/FileMenu.h"

class QMenu;
class RowDelegate;

// Extended style bits of the list, as the dialog sets them.
inline constexpr uint32_t LIST_EX_GRIDLINES = 0x01;
inline constexpr uint32_t LIST_EX_FULLROWSELECT = 0x20;

class CReportList : public QTableView {
  Q_OBJECT

 public:
  explicit CReportList(QWidget* parent = nullptr);
  ~CReportList() override;

  void setModel(QAbstractItemModel* model) override;

  // Replaces the whole extended style (grid lines, full-row selection).
  void SetExtendedStyle(uint32_t style);
  uint32_t GetExtendedStyle() const { return m_extendedStyle; }

  /// @name Sort indicator
  /// The list never sorts by itself: a header click only sends
  /// columnClicked, and the indicator shows what its owner last set.
  /// @{
  // Shows the indicator on `column` for the order just applied (drawn as
  // the style draws ascending and descending order); -1 hides it.
  void SetSortIndicator(int column, bool ascending);
  int SortIndicatorColumn() const { return m_sortColumn; }
  /// @}

  /// @name Tooltips and the empty note
  /// @{
  // The tooltip of the list itself (over the header and the space below the
  // rows); an empty text shows none there.
  void SetListToolTip(const QString& text);
  // The tooltip at `point` of the viewport: a cell's full text (wrapped)
  // when it is cut at the column's width, the list's tooltip below the
  // rows, else "".
  QString ToolTipAt(const QPoint& point) const;
  // True when the text of the cell is cut at its column's width; false for a
  // missing cell.
  bool IsCellTextCut(int row, int column) const;
  // True when viewport point `point` lies on a cell's check box.
  bool IsOnCheckBox(const QPoint& point) const;
  // A note drawn in the middle of the list while it has no rows; an empty
  // text draws none.
  void SetEmptyNote(const QString& text);
  const QString& EmptyNote() const { return m_emptyNote; }
  /// @}

  /// @name Copying
  /// @{
  // Makes the text that Ctrl+C copies from row positions (in view order);
  // without one nothing is copied.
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
  // A double click or Space, with the row index, -1 when not on a row. A
  // double click on a check box sends none: its two clicks toggle it.
  void itemDoubleClicked(int row);
  // The highlighted rows or the current row changed.
  void rowSelectionChanged();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action,
                         Qt::KeyboardModifiers modifiers) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnSectionClicked(int column);
  void ShowSortIndicator();
  void KeepColumnWidths();
  void RestoreColumnWidths();
  void DrawCurrentRowFrame(QPainter& painter) const;
  void DrawEmptyNote(QPainter& painter) const;
  int RowTotal() const;

  RowDelegate* m_delegate;
  uint32_t m_extendedStyle = 0;
  std::vector<int> m_widthsBeforeReset;  // the user's column widths
  int m_sortColumn = -1;
  bool m_sortAscending = true;
  QString m_listToolTip;
  QString m_emptyNote;
  CopyFormatter m_copyFormatter;
  RowPathResolver m_rowPath;
  UrlOpener m_openUrl = OpenWithDesktop;
};

// `text` broken into lines of at most `width` characters, after a "/", "\"
// or space where one falls near the end of a line and anywhere else when
// none does, so that a tooltip of a very long name fits on the screen.
QString WrappedToolTip(const QString& text, int width = 80);
