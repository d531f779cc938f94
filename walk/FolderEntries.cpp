// Keeping and ordering one folder's usable items.
#include "walk/FolderEntries.h"

#include <algorithm>

#include "charset/AsciiCase.h"

// Packs a folder's names into one string and refers to them by offset, so the string may grow
// without breaking items, and sorting moves items but no text. Adding "ab" and then "c" gives
// offsets 0 and 3.
void FolderEntries::Add(std::string_view name, bool folder) {
  m_items.push_back(
      {m_names.size(), static_cast<uint32_t>(name.size()), kNoRecord, folder});
  m_names.append(name);
  m_names.push_back('\0');
}

void FolderEntries::AddFile(std::string_view name, uint64_t lastWriteTime,
                            uint64_t size) {
  Add(name, false);
  // Taken before the push, so it is the new record's index.
  m_items.back().record = static_cast<uint32_t>(m_records.size());
  m_records.push_back({lastWriteTime, size});
}

void FolderEntries::Sort() {
  const char* names = m_names.data();
  std::sort(m_items.begin(), m_items.end(),
            [names](const Item& left, const Item& right) {
              return NameSortsBefore(
                  std::string_view(names + left.offset, left.length),
                  std::string_view(names + right.offset, right.length));
            });
}
