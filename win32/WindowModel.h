// What the native window needs from the dialog's behaviour: the selectors'
// items, the rows with their flags and sort state, the scan on a worker
// thread, and the texts around the list. The window forwards each user event
// here and draws what it reads back; it decides nothing itself. No window
// type appears here, so the same interface serves the dialog model
// (CatalogueModel) and a test's stand-in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One list column as the window creates it.
struct WindowColumn {
  const char* title;
  bool alignRight;
  int width;  // pixels at 96 dots per inch
};

class WindowModel {
 public:
  virtual ~WindowModel() = default;

  /// @name Selectors
  /// Item texts are 8-bit library text (UTF-8 when valid, else code page
  /// 1251). Indexes are the model's item positions; -1 means no selection.
  /// @{
  virtual int Category() const = 0;
  virtual const std::vector<std::string>& EntryItems() const = 0;
  virtual int Entry() const = 0;
  /// @}

  /// @name Events
  /// Each choice cancels a running scan and starts a new one; its rows
  /// arrive through CollectScan.
  /// @{
  // The first scan of the window, started once the window is up.
  virtual void StartFirstScan() = 0;
  // A category chosen: the entry items are refilled, then the scan starts.
  virtual void ChooseCategory(int category) = 0;
  virtual void ChooseEntry(int entry) = 0;
  // A header click: sorts by `column`, flipping its direction.
  virtual void ClickColumn(int column) = 0;
  // A double click or Space on `row`; a row outside the list changes nothing.
  virtual void ToggleRow(int row) = 0;
  // "Select All" (true) and "DeSelect All" (false).
  virtual void CheckAll(bool checked) = 0;
  /// @}

  /// @name Background scan
  /// @{
  // `wake` runs on the worker thread when a scan has something for the
  // window; it may only post to the window, never touch it.
  virtual void SetScanWake(std::function<void()> wake) = 0;
  // On the window's thread after a wake: takes in what the worker handed
  // over (an ended scan's rows, checked and sorted). False when there was
  // nothing.
  virtual bool CollectScan() = 0;
  virtual bool IsScanning() const = 0;
  // Stops the running scan; its rows never show.
  virtual void CancelScan() = 0;
  /// @}

  /// @name Rows
  /// @{
  virtual int ColumnCount() const = 0;
  virtual WindowColumn Column(int column) const = 0;
  virtual int RowCount() const = 0;
  // A cell's 8-bit library text; empty for a cell outside the rows.
  virtual std::string_view Cell(int row, int column) const = 0;
  // The column of the last sort, -1 when none since the last scan started,
  // and whether that sort was ascending.
  virtual int SortColumn() const = 0;
  virtual bool SortAscending() const = 0;
  // The rows at `rows` as the listing's TSV text, header first (UTF-8).
  virtual std::string RowsTsv(const std::vector<int>& rows) const = 0;
  // The file behind `row` as a path for the system; "" outside the rows.
  virtual std::string RowPath(int row) const = 0;
  // The highlighted rows and the current row (-1: none), which follow their
  // rows through a sort: the window hands them over before a sort and
  // reads them back after it.
  virtual void SetHighlight(const std::vector<int>& rows, int current) = 0;
  virtual std::vector<int> HighlightedRows() const = 0;
  virtual int CurrentRow() const = 0;
  /// @}

  /// @name Texts around the list (UTF-8)
  /// @{
  // The title, with the scan's progress or the count of unreadable items.
  virtual std::string Title() const = 0;
  // The count control: checked rows, or files found so far during a scan.
  virtual std::string CountText() const = 0;
  // The note an empty list shows: the progress, or why it is empty.
  virtual std::string EmptyNote() const = 0;
  // The lines the count's tooltip adds about unreadable items; "" for none.
  virtual std::string UnreadableText() const = 0;
  // 2 when the include folder was (or is now) at fault, else 0.
  virtual int ExitStatus() const = 0;
  /// @}

  // The window has closed: the scan stops and "arj32.exe" beside the program
  // is deleted when it is a regular file.
  virtual void Close() = 0;
};
