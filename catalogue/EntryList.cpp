// The entry selector's items: names from the master headers, sorted once.
#include "catalogue/EntryList.h"

#include <algorithm>
#include <cerrno>

#include "catalogue/Category.h"
#include "catalogue/EntryNames.h"
#include "catalogue/MasterHeader.h"
#include "catalogue/ShownText.h"

namespace {

// The categories whose names a selector for `category` lists.
std::vector<int> NamedCategories(int category) {
  if (category == CATEGORY_ALL)
    return {CATEGORY_CRT, CATEGORY_API, CATEGORY_MFC};
  if (category >= 0 && category < CATEGORY_COUNT && CATEGORIES[category].path) {
    return {category};
  }
  return {};
}

// The header's path below the include folder: its "\" is the library's
// separator, the folder itself is taken as it is.
std::string HeaderPath(const std::string& includeDir, const char* header) {
  if (includeDir.empty()) return std::string();  // names no folder
  std::string path = includeDir;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::string name = header;
  std::replace(name.begin(), name.end(), '\\', '/');
  if (!path.empty() && path.back() == '/') name.erase(0, 1);
  return path + name;
}

// Adds the names of `categories` that `header` mentions (each header is read
// once, for all the categories it names).
void AddHeaderNames(const std::string& includeDir, const char* header,
                    const std::vector<int>& categories, bool prefix,
                    std::vector<std::string>& items,
                    std::vector<ReadProblem>* problems) {
  std::vector<std::string> paths;
  for (int category : categories) paths.emplace_back(CATEGORIES[category].path);
  EntryNameScanner scanner(paths);
  const std::string path = HeaderPath(includeDir, header);
  const int error = ReadMasterHeader(path, scanner);
  // A library without this header simply has no entries there.
  if (error != 0 && error != ENOENT && problems) {
    problems->push_back(ReadProblem{path, error});
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    for (const std::string& name : scanner.Names(i)) {
      items.push_back(prefix ? paths[i] + name : name);
    }
  }
}

}  // namespace

EntryChoice ListEntries(const std::string& includeDir, int category,
                        std::vector<ReadProblem>* problems) {
  EntryChoice choice;
  choice.items.emplace_back("<all>");
  if (category == CATEGORY_ALL) choice.items.emplace_back("<root>");
  // Headers in the order the categories name them, each with its categories.
  std::vector<std::pair<const char*, std::vector<int>>> headers;
  for (int named : NamedCategories(category)) {
    const char* header = CATEGORIES[named].masterHeader;
    auto same = std::find_if(headers.begin(), headers.end(), [&](auto& h) {
      return std::string_view(h.first) == header;
    });
    if (same == headers.end()) {
      headers.push_back({header, {named}});
    } else {
      same->second.push_back(named);
    }
  }
  const bool prefix = category == CATEGORY_ALL;
  for (const auto& [header, categories] : headers) {
    AddHeaderNames(includeDir, header, categories, prefix, choice.items,
                   problems);
  }
  // Stable: equal items keep the order they were found in, as when each was
  // inserted after every item that does not sort after it.
  std::stable_sort(choice.items.begin(), choice.items.end(), &EntryItemLess);
  const int preselected = category >= 0 && category < CATEGORY_COUNT
                              ? CATEGORIES[category].preselectedEntry
                              : 0;
  choice.selected =
      preselected < static_cast<int>(choice.items.size()) ? preselected : -1;
  return choice;
}

int FindEntry(const EntryChoice& choice, std::string_view text) {
  const int count = static_cast<int>(choice.items.size());
  for (int i = 0; i < count; ++i) {
    if (choice.items[i] == text) return i;
  }
  for (int i = 0; i < count; ++i) {
    if (ShownText(choice.items[i]) == text) return i;
  }
  return -1;
}
