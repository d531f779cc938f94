// The oracle that the walk's listing is checked against: the dialog's plain
// recursive walk, one folder listing per call, with its category and entry
// filters worked out step by step from the selector indexes and texts as
// the dialog keeps them. It shares nothing with the product's walk but the
// folder enumeration and the extension test, so a fault in how the product
// resolves a selection or filters a folder shows as a difference.
#pragma once

#include <string>
#include <vector>

#include "platform/FolderEnum.h"
#include "platform/Paths.h"
#include "walk/LibraryExtensions.h"

// One reported file: the Entry the dialog shows, its folder and full path
// (library form) and its enumeration record.
struct ReferenceRow {
  std::string entryPath;
  std::string folder;
  std::string filePath;
  FoundFile file;
};

class ReferenceWalk {
 public:
  // The selector indexes and the selected items' texts: category 0 all, 1
  // root, 2 and up a category folder; entry 0 all, with category 0 entry 1
  // the root files; -1 for no entry.
  ReferenceWalk(const std::string& nativeIncludeDir, int category,
                const std::string& categoryText, int entry,
                const std::string& entryText)
      : m_category(category),
        m_entry(entry),
        m_categoryText(category < 2 ? "" : categoryText),
        m_entryText(entry < 1 ? "" : entryText) {
    m_includeDir = ToLibraryPath(nativeIncludeDir.c_str());
    while (m_includeDir.size() > 1 && m_includeDir.back() == '\\')
      m_includeDir.pop_back();
    m_prefixLength = m_includeDir.size() + m_categoryText.size();
  }

  std::vector<ReferenceRow> Rows() {
    m_rows.clear();
    m_entryPath.clear();
    Walk(m_includeDir);
    return m_rows;
  }

 private:
  void Walk(const std::string& folder) {
    // Each level starts from the selection's texts; with every category
    // shown, the entry item carries its category: "crt\Sub".
    std::string categoryFilter = m_categoryText;
    std::string entryFilter = m_entryText;
    if (m_category == 0) {
      categoryFilter = entryFilter.substr(0, 3);
      entryFilter = entryFilter.size() > 4 ? entryFilter.substr(4) : "";
    }
    std::vector<FoundFile> records;
    if (!ListFolder(folder.c_str(), records)) return;
    for (const FoundFile& record : records) {
      if (record.IsFolder()) {
        if (record.name[0] == '.') continue;
        const std::string sub = folder + "\\" + record.name;
        m_entryPath = m_prefixLength + 1 < sub.size()
                          ? sub.substr(m_prefixLength + 1)
                          : std::string();
        m_entryPath.erase(0, m_entryPath.find_first_not_of('\\'));
        Walk(sub);
        const size_t last = m_entryPath.rfind('\\');
        m_entryPath.resize(last == std::string::npos ? 0 : last);
        continue;
      }
      if (!HasLibraryExtension(record.name.c_str())) continue;
      const std::string path = folder + "\\" + record.name;
      std::string relative = path;
      if (relative.rfind(m_includeDir + "\\", 0) == 0)
        relative.erase(0, m_includeDir.size() + 1);
      const std::string category = relative.substr(0, Slash(relative));
      const std::string rest =
          category.empty() ? relative : relative.substr(category.size() + 1);
      const std::string entry = rest.substr(0, Slash(rest));
      const bool rootLike = !category.empty() && category[0] == '_';
      if (m_category > 0 || (m_category == 0 && m_entry > 1)) {
        if (m_category == 1 && rootLike) categoryFilter = category;
        if (categoryFilter != category) continue;
      }
      if (m_entry > 0) {
        if (m_entry == 1 && (rootLike || category.empty())) entryFilter = entry;
        if (entryFilter != entry) continue;
      }
      m_rows.push_back({m_entryPath, folder, path, record});
    }
  }

  // Where the text before the first "\" ends: the whole text without one
  // gives an empty component.
  static size_t Slash(const std::string& text) {
    const size_t at = text.find('\\');
    return at == std::string::npos ? 0 : at;
  }

  int m_category;
  int m_entry;
  std::string m_categoryText;
  std::string m_entryText;
  std::string m_includeDir;
  size_t m_prefixLength = 0;
  std::string m_entryPath;
  std::vector<ReferenceRow> m_rows;
};
