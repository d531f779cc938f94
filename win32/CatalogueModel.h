// The dialog model of the native window over the catalogue: the one place
// where the window's face meets catalogue/. Scans run on a worker thread,
// which also checks and sorts the rows, so the window's thread only swaps
// the finished list in.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/EntryList.h"
#include "win32/DialogModel.h"

class CatalogueModel : public DialogModel {
 public:
  // The model for the window on `includeDir` (operating-system path, used as
  // the bytes it is), starting on `category` (0-5; another index starts on
  // "crt") and on the entry item `entry` names (bytes or shown text; null or
  // an item the selector does not offer: the category's preselection).
  // `programFolder` is where "arj32.exe" is deleted on close ("": nowhere).
  CatalogueModel(std::string includeDir, int category, const char* entry,
                 std::string programFolder);
  ~CatalogueModel() override;

  int Category() const override { return m_category; }
  const std::vector<std::string>& EntryItems() const override {
    return m_entries.items;
  }
  int Entry() const override { return m_entry; }

  void StartFirstScan() override;
  void ChooseCategory(int category) override;
  void ChooseEntry(int entry) override;
  void ClickColumn(int column) override;
  void ToggleRow(int row) override;
  void CheckAll(bool checked) override;

  void SetScanWake(std::function<void()> wake) override;
  bool CollectScan() override;
  bool IsScanning() const override { return m_run != nullptr; }
  uint64_t FilesFound() const override;
  void CancelScan() override;

  int ColumnCount() const override { return FILE_COLUMN_COUNT; }
  DialogColumn Column(int column) const override;
  int RowCount() const override { return m_catalogue.RowCount(); }
  std::string_view Cell(int row, int column) const override;
  int CheckedCount() const override { return m_catalogue.CheckedCount(); }
  int SortColumn() const override { return m_sortColumn; }
  bool SortAscending() const override;
  std::string RowsTsv(const std::vector<int>& rows) const override;
  std::string RowPath(int row) const override;

  std::string EmptyNote() const override { return m_emptyNote; }
  std::vector<std::string> Unreadable() const override;
  std::string IncludeFolder() const override { return m_includeDir; }
  int ExitStatus() const override { return m_exitStatus; }
  void Close() override;

 private:
  // One scan on the worker: its control, and the rows it leaves.
  struct ScanRun {
    ListingControl control;
    Catalogue catalogue;
    std::atomic<bool> ended{false};
  };

  void StartScan();
  void ShowEndOfScan();

  std::string m_includeDir;
  std::string m_programFolder;
  int m_category = START_CATEGORY;
  EntryChoice m_entries;
  int m_entry = 0;
  std::vector<ReadProblem> m_entryProblems;

  Catalogue m_catalogue;
  CatalogueQuery m_query;  // of the scan whose rows are shown
  int m_sortColumn = -1;
  std::string m_emptyNote;
  int m_exitStatus = 0;

  std::shared_ptr<ScanRun> m_run;  // null when no scan runs
  std::thread m_worker;
  std::mutex m_wakeMutex;
  std::function<void()> m_wake;
};
