// A stand-in for the dialog model in the window's tests: its rows are given
// by the test, its scan runs on a real worker thread held at a gate the test
// opens, and it records the events the window forwarded. Its sorting is a
// plain stable text sort; the real rules are tested with the model itself.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "win32/WindowModel.h"

using StubRow = std::vector<std::string>;  // Entry, File, Version, Writed, =, Size

class StubModel : public WindowModel {
 public:
  StubModel() = default;
  ~StubModel() override { CancelScan(); }

  /// @name What the test sets and reads
  /// @{
  std::vector<StubRow> nextRows;         // rows of every scan from now on
  std::string unreadable;                // summary after every scan
  std::string emptyNote = "No files in this category";
  bool holdScans = false;                // scans wait for OpenGate
  std::vector<std::string> events;       // forwarded events, in order
  bool closed = false;
  void OpenGate() {
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_gate.notify_all();
  }
  /// @}

  int Category() const override { return m_category; }
  const std::vector<std::string>& EntryItems() const override { return m_entries; }
  int Entry() const override { return m_entry; }

  void StartFirstScan() override { Event("first scan"); StartScan(); }
  void ChooseCategory(int category) override {
    Event("category " + std::to_string(category));
    m_category = category;
    m_entries = {"<all>", "beta", "alpha"};  // not in the control's order
    m_entry = category == 3 ? 2 : 0;         // "api" preselects "alpha"
    StartScan();
  }
  void ChooseEntry(int entry) override {
    Event("entry " + std::to_string(entry));
    m_entry = entry;
    StartScan();
  }
  void ClickColumn(int column) override {
    Event("column " + std::to_string(column));
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    SortRows();
  }
  void ToggleRow(int row) override {
    Event("toggle " + std::to_string(row));
    if (row >= 0 && row < RowCount()) m_checked[row] = !m_checked[row];
  }
  void CheckAll(bool checked) override {
    Event(checked ? "check all" : "uncheck all");
    std::fill(m_checked.begin(), m_checked.end(), checked);
  }

  void SetScanWake(std::function<void()> wake) override { m_wake = std::move(wake); }
  bool CollectScan() override {
    if (!m_ended) return false;
    m_worker.join();
    m_ended = false;
    m_scanning = false;
    m_rows = m_scanRows;
    m_checked.assign(m_rows.size(), true);
    m_sortColumn = 0;
    m_ascending = true;
    SortRows();
    return true;
  }
  bool IsScanning() const override { return m_scanning; }
  void CancelScan() override {
    if (!m_worker.joinable()) return;
    m_cancel = true;
    OpenGate();
    m_worker.join();
    m_scanning = false;
    m_ended = false;
  }

  int ColumnCount() const override { return 6; }
  WindowColumn Column(int column) const override {
    static constexpr WindowColumn kColumns[] = {
        {"Entry", false, 300}, {"File", false, 260}, {"Version", false, 90},
        {"Writed", false, 90}, {"=", false, 30},     {"Size", true, 80}};
    return kColumns[column];
  }
  int RowCount() const override { return static_cast<int>(m_rows.size()); }
  std::string_view Cell(int row, int column) const override {
    if (row < 0 || row >= RowCount() || column < 0 ||
        column >= static_cast<int>(m_rows[row].size()))
      return {};
    return m_rows[row][column];
  }
  int CheckedCount() const {
    return static_cast<int>(std::count(m_checked.begin(), m_checked.end(), true));
  }
  int SortColumn() const override { return m_sortColumn; }
  bool SortAscending() const override { return m_ascending; }
  std::string RowsTsv(const std::vector<int>& rows) const override {
    std::string text = "Entry\tFile\tVersion\tWrited\tSize\n";
    for (int row : rows) {
      for (int column : {0, 1, 2, 3, 5}) {
        text += std::string(Cell(row, column)) + (column == 5 ? "\n" : "\t");
      }
    }
    return text;
  }
  std::string RowPath(int row) const override {
    if (row < 0 || row >= RowCount()) return {};
    return "C:\\lib\\" + std::string(Cell(row, 0)) + "\\" + std::string(Cell(row, 1));
  }
  void SetHighlight(const std::vector<int>& rows, int current) override {
    m_highlight = rows;
    m_current = current;
  }
  std::vector<int> HighlightedRows() const override { return m_highlight; }
  int CurrentRow() const override { return m_current; }

  std::string Title() const override {
    std::string title = "Tarn Library (01.09.2020)";
    if (m_scanning) return title + " - Scanning... " + std::to_string(m_found) + " files";
    return unreadable.empty() ? title : title + " - 2 unreadable";
  }
  std::string CountText() const override {
    return std::to_string(m_scanning ? static_cast<int>(m_found) : CheckedCount());
  }
  std::string EmptyNote() const override {
    if (m_scanning) return "Scanning...";
    return m_rows.empty() ? emptyNote : std::string();
  }
  std::string UnreadableText() const override { return unreadable; }
  int ExitStatus() const override { return m_rows.empty() ? 2 : 0; }
  void Close() override {
    CancelScan();
    closed = true;
  }

 private:
  void Event(std::string text) { events.push_back(std::move(text)); }
  void StartScan() {
    CancelScan();
    m_rows.clear();
    m_checked.clear();
    m_highlight.clear();
    m_current = -1;
    m_sortColumn = -1;
    m_scanning = true;
    m_cancel = false;
    m_found = 0;
    {
      std::lock_guard lock(m_mutex);
      m_open = !holdScans;
    }
    m_worker = std::thread([this, rows = nextRows] {
      std::unique_lock lock(m_mutex);
      m_found = rows.size() / 2;  // "found so far" while held
      m_gate.wait(lock, [this] { return m_open; });
      if (m_cancel) return;
      m_scanRows = rows;
      m_ended = true;
      if (m_wake) m_wake();
    });
  }
  void SortRows() {
    std::vector<size_t> order(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const int column = m_sortColumn;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      const std::string_view x = Cell(static_cast<int>(a), column);
      const std::string_view y = Cell(static_cast<int>(b), column);
      return m_ascending ? x < y : y < x;
    });
    std::vector<StubRow> rows;
    std::vector<bool> checked;
    std::vector<int> newPosition(order.size());
    for (size_t i : order) {
      newPosition[i] = static_cast<int>(rows.size());
      rows.push_back(m_rows[i]);
      checked.push_back(m_checked[i]);
    }
    for (int& row : m_highlight) row = newPosition[static_cast<size_t>(row)];
    if (m_current >= 0) m_current = newPosition[static_cast<size_t>(m_current)];
    m_rows = std::move(rows);
    m_checked = std::move(checked);
  }

  int m_category = 2;
  std::vector<std::string> m_entries{"<all>", "beta", "alpha"};
  int m_entry = 0;
  std::vector<StubRow> m_rows;
  std::vector<bool> m_checked;
  int m_sortColumn = -1;
  bool m_ascending = true;
  std::vector<int> m_highlight;
  int m_current = -1;
  std::function<void()> m_wake;
  std::thread m_worker;
  std::mutex m_mutex;
  std::condition_variable m_gate;
  bool m_open = true;
  std::atomic<bool> m_cancel{false};
  std::atomic<bool> m_ended{false};
  std::atomic<bool> m_scanning{false};
  std::atomic<uint64_t> m_found{0};
  std::vector<StubRow> m_scanRows;
};
