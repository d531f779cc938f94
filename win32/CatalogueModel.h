// The native window's model: the dialog model of catalogue/ seen through the
// window's interface. This is the one place where the window's face meets
// catalogue/. The dialog model's worker hands its results over through a
// post function; here that function queues them and wakes the window, which
// then collects them on its own thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue/DialogModel.h"
#include "catalogue/ModuleFolder.h"
#include "win32/WindowModel.h"

class CatalogueModel : public WindowModel {
 public:
  // The model for the window on `includeDir` (operating-system path, used as
  // the bytes it is), starting on `category` (0-5; another index starts on
  // "crt") and on the entry item `entry` names (bytes or shown text; null or
  // an item the selector does not offer: the category's preselection).
  // `cleanup` (taken at start-up; may be null) deletes "arj32.exe" on close.
  CatalogueModel(const std::string& includeDir, int category,
                 const char* entry, std::unique_ptr<ArchiverCleanup> cleanup);

  int Category() const override { return m_model.Category(); }
  const std::vector<std::string>& EntryItems() const override {
    return m_model.EntryItems();
  }
  int Entry() const override { return m_model.Entry(); }

  void StartFirstScan() override { m_model.Rescan(); }
  void ChooseCategory(int category) override;
  void ChooseEntry(int entry) override { m_model.ChooseEntry(entry); }
  void ClickColumn(int column) override { m_model.ClickColumn(column); }
  void ToggleRow(int row) override { m_model.DoubleClick(row); }
  void CheckAll(bool checked) override;

  void SetScanWake(std::function<void()> wake) override;
  bool CollectScan() override;
  bool IsScanning() const override { return m_model.IsScanning(); }
  void CancelScan() override { m_model.CancelScan(); }

  int ColumnCount() const override { return FILE_COLUMN_COUNT; }
  WindowColumn Column(int column) const override;
  int RowCount() const override { return m_model.RowCount(); }
  std::string_view Cell(int row, int column) const override {
    return m_model.CellText(row, column);
  }
  int SortColumn() const override { return m_model.SortColumn(); }
  bool SortAscending() const override { return m_model.SortAscending(); }
  std::string RowsTsv(const std::vector<int>& rows) const override {
    return m_model.ListingText(rows);
  }
  std::string RowPath(int row) const override { return m_model.RowPath(row); }
  void SetHighlight(const std::vector<int>& rows, int current) override;
  std::vector<int> HighlightedRows() const override {
    return m_model.HighlightedRows();
  }
  int CurrentRow() const override { return m_model.CurrentRow(); }

  std::string Title() const override { return m_model.Title(); }
  std::string CountText() const override { return m_model.CountText(); }
  std::string EmptyNote() const override { return m_model.EmptyNote(); }
  std::string UnreadableText() const override {
    return m_model.UnreadableText();
  }
  int ExitStatus() const override { return m_model.ExitStatus(); }
  void Close() override;

 private:
  // Runs on the worker thread: queues `task` for CollectScan and wakes the
  // window.
  void Post(std::function<void()> task);

  std::unique_ptr<ArchiverCleanup> m_cleanup;
  std::mutex m_mutex;  // guards the two below
  std::vector<std::function<void()>> m_tasks;
  std::function<void()> m_wake;
  // Last, so that it goes first: its worker is joined before the queue goes.
  DialogModel m_model;
};
