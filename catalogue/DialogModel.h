// The main dialog's behaviour without any toolkit: what its selectors offer
// and hold, what every event of the dialog does, the rows of the file list
// with their check flags, count and order, the scans on a worker thread, and
// the texts the dialog shows. A face (the Qt window, the native Win32 dialog)
// forwards its controls' events here and draws what this model holds; it
// decides nothing itself.
//
// Threads: every member is called on the face's own (UI) thread. The entry
// items of a category are read from its master header on a worker thread,
// and a scan reads the tree, fills the rows and sorts them there too; each
// result comes back through the face's post function (which runs a task on
// the UI thread) and only then changes the model, so the face always draws a
// consistent state and shows at once, whatever the master headers hold.
// Progress is read, not pushed: while IsScanning() the face polls Title(),
// CountText() and EmptyNote() on a timer of its own.
//
// Events and their effect, as the dialog defines them:
// - ChooseCategory: the entry items are refilled for the new category (its
//   preselected item chosen) and the list is scanned anew. Until the items
//   have been read, "<all>" is the only item and a scan waits for them; the
//   face hears SelectionChanged when they come.
// - ChooseEntry: the list is scanned anew.
// - Every scan starts with an empty list and ends with every row checked,
//   the rows sorted by File and then by Entry (SortByColumn twice).
// - ClickColumn: sorts by that column, flipping its direction (1 ascending,
//   0 descending); every other column's direction becomes 0. So the first
//   click on Entry after a scan sorts descending, the first click on any
//   other column ascending. "=" sorts by the check flag: checked rows first
//   when ascending, unchecked first when descending. A click while a scan
//   runs is kept and made once the scan's rows are in their own order, so
//   it gives what the same click after the scan gives.
// - DoubleClick (and Space, and a click on a row's check box, which the
//   faces send as a double click) toggles one row's flag; a row index
//   outside the rows (-1) changes nothing.
// - A selector's typed text selects the item it names (TypedCategory,
//   TypedEntry); a text that names none leaves the selection as it is.
// - SelectAll / DeselectAll set every row's flag.
// Check flags, the highlighted rows and the current row follow their rows
// through every sort.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/ListingWorker.h"
#include "catalogue/Selection.h"

class DialogModel {
 public:
  // What a face redraws when told. Every call comes on the UI thread.
  class Listener {
   public:
    virtual ~Listener() = default;
    // The rows are about to be replaced as a whole (a scan starts or ends),
    // and have been.
    virtual void RowsAboutToReset() {}
    virtual void RowsReset() {}
    // The rows are about to be reordered, and have been: `order` gives the
    // old position of each row by its new position.
    virtual void RowsAboutToMove() {}
    virtual void RowsMoved(const std::vector<int>& /*order*/) {}
    // Check flags changed (and with them CountText()).
    virtual void FlagsChanged() {}
    // The entry items or the selected category or entry changed.
    virtual void SelectionChanged() {}
    // A scan started, ended or was cancelled: Title(), CountText(),
    // EmptyNote(), the unreadable summary and IsScanning() may differ.
    virtual void ScanStateChanged() {}
  };

  // Scans one selection on the worker thread; replaceable for tests.
  using ListingFunction =
      std::function<CatalogueListing(const CatalogueQuery&, ListingControl*)>;

  // `post` runs a task on the face's UI thread (see ListingWorker::Post);
  // `listener` (may be null, not owned) hears about every change.
  explicit DialogModel(ListingWorker::Post post, Listener* listener = nullptr);
  // Cancels a running scan and waits for the worker to end.
  ~DialogModel();

  /// @name Start-up
  /// @{
  // Sets the include folder (operating-system path, used as the bytes it
  // is), selects `category` (START_CATEGORY when it is outside 0-5) and
  // fills the entry items for it. When `entry` is not null and an item
  // matches it (by its bytes or by its shown text), that item is selected in
  // place of the category's preselection. Starts no scan.
  void Open(const std::string& includeDir, int category, const char* entry);
  // Starts the scan of the current selection (the dialog's RescanFiles):
  // the list empties now and fills when the worker's result arrives.
  void Rescan();
  /// @}

  /// @name Events
  /// @{
  void ChooseCategory(int category);
  void ChooseEntry(int entry);
  void ClickColumn(int column);
  void DoubleClick(int row);
  void SelectAll();
  void DeselectAll();
  // Stops the running scan; its rows are never shown and the list stays
  // empty.
  void CancelScan();
  /// @}

  /// @name The selectors
  /// @{
  // The category selector's six items, fixed: "<all>", "<root>", "crt",
  // "api", "mfc", "lib".
  static const char* CategoryItem(int category);
  int Category() const { return m_selection.Category(); }
  // The entry items (8-bit library text, shown with ShownText), in order.
  const std::vector<std::string>& EntryItems() const {
    return m_selection.EntryItems();
  }
  // The selected entry item; -1 when none is selected.
  int Entry() const { return m_selection.Entry(); }
  // True while the entry items of the category are being read.
  bool IsReadingEntries() const { return m_readingEntries; }
  // The item that text typed into a selector (UTF-8, as shown) names: the
  // item shown with that text, else the first whose shown text begins with
  // it, both without regard to ASCII case; -1 when none does or the text is
  // empty. The face chooses that item, or shows the selected one again.
  static int TypedCategory(std::string_view typed);
  int TypedEntry(std::string_view typed) const;
  /// @}

  /// @name The rows
  /// @{
  // The rows themselves, for a face's table model over them (never copied).
  const ReportRows& Rows() const { return m_list.Rows(); }
  int RowCount() const { return m_list.RowCount(); }
  // The 8-bit text of a cell; "" for a missing row or column and always
  // for the "=" column.
  const char* CellText(int row, int column) const;
  // A missing row reads as checked, as a never-set flag does.
  bool IsChecked(int row) const { return m_list.IsChecked(row); }
  int CheckedCount() const { return m_list.CheckedCount(); }
  // The direction and kind of every column's sort (SORT_STATE_COUNT).
  const SortState* SortStates() const { return m_list.SortStates(); }
  // The column the rows were last sorted by, -1 when none since the last
  // scan started, and whether that sort was ascending. Clicks during a scan
  // show here once its rows have come.
  int SortColumn() const { return m_sortColumn; }
  bool SortAscending() const;
  // The full operating-system path of a row's file; "" for a missing row.
  std::string RowPath(int row) const;
  // The TSV listing (header first) of `rows` (positions), as
  // `tarnlib --list` writes them.
  std::string ListingText(const std::vector<int>& rows) const;
  /// @}

  /// @name Highlight and current row
  /// The face tells which rows the user has highlighted and which is
  /// current; both follow their rows through sorts and are cleared by a
  /// scan.
  /// @{
  void SetHighlightedRows(const std::vector<int>& rows);
  std::vector<int> HighlightedRows() const;
  void SetCurrentRow(int row);
  // -1 when there is none.
  int CurrentRow() const { return m_currentRow; }
  /// @}

  /// @name The scan and the texts around the list
  /// @{
  // True while the worker reads the entry items or scans.
  bool IsScanning() const { return m_worker.IsRunning(); }
  // The title: DIALOG_TITLE, with " - Scanning... N files" during a scan
  // and " - N unreadable" after one that could not read everything.
  std::string Title() const;
  // The count control's text: the checked rows, or the files found so far
  // during a scan.
  std::string CountText() const;
  // The note drawn in an empty list: the progress during a scan, after it
  // why the list is empty; "" when the list has rows or was cancelled.
  std::string EmptyNote() const { return IsScanning() ? Progress() : m_note; }
  // Folders and files the last entry refill and scan could not read, each
  // named once, and their summary for the count's tooltip (see
  // UnreadableSummary).
  size_t UnreadableCount() const;
  std::string UnreadableText() const;
  // The exit status of the run if it ended now: EXIT_USAGE when the
  // include folder is at fault now (whatever an earlier scan found: it may
  // have gone, or come back, while the window was open); otherwise 0.
  int ExitStatus() const;
  /// @}

  // Replaces the scan function (ListInWalkOrder by default), for tests.
  void SetListingFunction(ListingFunction scan);

 private:
  struct Result;
  void ReadEntries(std::optional<std::string> entry);
  void TakeEntries(EntryRead&& read, const std::optional<std::string>& entry);
  void StartScan();
  void ShowResult(Result&& result);
  void Sort(int column);
  void ClearRows();
  std::string Progress() const;
  template <typename Event>
  void Tell(Event event);

  Listener* m_listener;
  Selection m_selection;
  bool m_readingEntries = false;
  bool m_scanWaits = false;     // a scan starts once the entries are read
  CatalogueQuery m_shownQuery;  // what the rows shown were scanned for
  Catalogue m_list;
  int m_sortColumn = -1;
  std::vector<int> m_clicksDuringScan;  // made once the scan's rows come
  std::vector<char> m_highlighted;  // one per row
  int m_currentRow = -1;
  std::string m_note;
  bool m_scanShown = false;  // a scan has ended since the last one started
  ListingFunction m_scanFunction;
  ListingWorker m_worker;
};
