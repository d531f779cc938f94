// Keeping and ordering one folder's usable items.
#include "walk/FolderEntries.h"

#include <algorithm>

#include "charset/AsciiCase.h"

void FolderEntries::Add(std::string_view name, bool folder) {
  m_items.push_back(
      {m_names.size(), static_cast<uint32_t>(name.size()), folder});
  m_names.append(name);
  m_names.push_back('\0');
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
