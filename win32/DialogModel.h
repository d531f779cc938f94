// What the native window needs from the dialog's behaviour: the selectors'
// items, the rows with their flags, count and sort state, the scan on a
// worker thread, and the texts of the list's notes. The window forwards each
// user event here and draws what it reads back; it decides nothing itself.
// No toolkit and no window type appears here, so the same interface serves
// the real catalogue and a test's stand-in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One list column as the window creates it.
struct DialogColumn {
  const char* title;
  bool alignRight;
  int width;  // pixels at 96 dots per inch
};

class DialogModel {
 public:
  virtual ~DialogModel() = default;

  /// @name Selectors
  /// Item texts are 8-bit library text (UTF-8 when valid, else code page
  /// 1251). Indexes are selector positions; -1 means no selection.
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
  // `wake` runs on the worker thread each time a scan ends (not when it is
  // cancelled); it may only post to the window, never touch it.
  virtual void SetScanWake(std::function<void()> wake) = 0;
  // On the window's thread after a wake: shows the ended scan's rows (every
  // row checked, sorted by Entry and, within an entry, by File). False when
  // there was nothing new (a wake of a scan replaced since).
  virtual bool CollectScan() = 0;
  virtual bool IsScanning() const = 0;
  // Files the running scan has found so far (read a few times a second).
  virtual uint64_t FilesFound() const = 0;
  // Stops the running scan and waits for its worker; its rows never show.
  virtual void CancelScan() = 0;
  /// @}

  /// @name Rows
  /// @{
  virtual int ColumnCount() const = 0;
  virtual DialogColumn Column(int column) const = 0;
  virtual int RowCount() const = 0;
  // A cell's 8-bit library text; empty for a cell outside the rows.
  virtual std::string_view Cell(int row, int column) const = 0;
  virtual int CheckedCount() const = 0;
  // The column of the last sort, -1 when none since the last scan started,
  // and whether that sort was ascending.
  virtual int SortColumn() const = 0;
  virtual bool SortAscending() const = 0;
  // The rows at `rows` as the listing's TSV text, header first (UTF-8).
  virtual std::string RowsTsv(const std::vector<int>& rows) const = 0;
  // The file behind `row` as a path for the system (UTF-8); "" outside.
  virtual std::string RowPath(int row) const = 0;
  /// @}

  /// @name Notes (UTF-8)
  /// @{
  // Why the list is empty after a scan ("No files in this category", or
  // the include folder and what is wrong with it); "" when it has rows or a
  // scan runs.
  virtual std::string EmptyNote() const = 0;
  // Every folder or file the last refill and scan could not read, each as
  // "path: reason".
  virtual std::vector<std::string> Unreadable() const = 0;
  // The include folder, as shown to the user.
  virtual std::string IncludeFolder() const = 0;
  // 2 when the last scan found the include folder at fault, else 0.
  virtual int ExitStatus() const = 0;
  /// @}

  // The window has closed: the scan stops and "arj32.exe" beside the program
  // is deleted when it is a regular file.
  virtual void Close() = 0;
};
