// The native window's model over the dialog model.
#include "win32/CatalogueModel.h"

// Passes the window's requests to the dialog model and runs that model's posted tasks in the order
// they were queued. Post and CollectScan share the queue under one mutex; a task posted before
// SetScanWake stays queued until the next CollectScan.
CatalogueModel::CatalogueModel(const std::string& includeDir, int category,
                               const char* entry,
                               std::unique_ptr<ArchiverCleanup> cleanup)
    : m_cleanup(std::move(cleanup)),
      m_model([this](std::function<void()> task) { Post(std::move(task)); }) {
  m_model.Open(includeDir, category, entry);
}

void CatalogueModel::ChooseCategory(int category) {
  m_model.ChooseCategory(category);
}

void CatalogueModel::CheckAll(bool checked) {
  if (checked) {
    m_model.SelectAll();
  } else {
    m_model.DeselectAll();
  }
}

void CatalogueModel::SetScanWake(std::function<void()> wake) {
  std::lock_guard lock(m_mutex);
  m_wake = std::move(wake);
}

void CatalogueModel::Post(std::function<void()> task) {
  std::function<void()> wake;
  {
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    // Copied under the lock but called after it, so a wake that itself calls CollectScan does not
    // deadlock on the mutex.
    wake = m_wake;
  }
  if (wake) wake();
}

bool CatalogueModel::CollectScan() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(m_mutex);
    // Emptying the queue first lets tasks run unlocked; one posted meanwhile waits for the next
    // call.
    tasks.swap(m_tasks);
  }
  for (const auto& task : tasks) task();
  return !tasks.empty();
}

WindowColumn CatalogueModel::Column(int column) const {
  const FileColumn& info = FILE_COLUMNS[column];
  return WindowColumn{info.title, info.align == REPORT_ALIGN_RIGHT, info.width};
}

void CatalogueModel::SetHighlight(const std::vector<int>& rows, int current) {
  m_model.SetHighlightedRows(rows);
  m_model.SetCurrentRow(current);
}

void CatalogueModel::Close() {
  m_model.CancelScan();
  if (m_cleanup) m_cleanup->Run();
}
