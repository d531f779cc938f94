// The entry selector's items: names from the master headers, sorted once.
#include "catalogue/EntryList.h"

#include <algorithm>
#include <cerrno>

#include "catalogue/Category.h"
#include "catalogue/EntryNames.h"
#include "catalogue/MasterHeader.h"
#include "catalogue/ShownText.h"
#include "platform/Paths.h"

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

// The header's path below the include folder: the folder as it is, without
// its trailing separators (as the walk names what it finds there), and the
// header's name joined by the platform.
std::string HeaderPath(const std::string& includeDir, const char* header) {
  if (includeDir.empty()) return std::string();  // names no folder
  std::string folder = includeDir;
  while (folder.size() > 1 &&
         (folder.back() == NativeSeparator() || folder.back() == '/')) {
    folder.pop_back();
  }
  return NativeBelow(std::move(folder), header);
}

using Item = std::pair<std::string, EntryTarget>;

void AddHeaderNames(const std::string& includeDir, const char* header,
                    const std::vector<int>& categories, bool prefix,
                    std::vector<Item>& items,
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
    const size_t start = prefix ? paths[i].size() : 0;
    for (const std::string& name : scanner.Names(i)) {
      items.push_back({prefix ? paths[i] + name : name,
                       {EntryTarget::Kind::kFolder, categories[i], start}});
    }
  }
}

}  // namespace

EntryChoice ListEntries(const std::string& includeDir, int category,
                        std::vector<ReadProblem>* problems) {
  std::vector<Item> items;
  items.push_back({"<all>", {}});
  if (category == CATEGORY_ALL)
    items.push_back({"<root>", {EntryTarget::Kind::kRootFiles}});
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
    AddHeaderNames(includeDir, header, categories, prefix, items, problems);
  }
  // Stable: equal items keep the order they were found in, as when each was
  // inserted after every item that does not sort after it.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& left, const Item& right) {
                     return EntryItemLess(left.first, right.first);
                   });
  EntryChoice choice;
  choice.items.reserve(items.size());
  choice.targets.reserve(items.size());
  for (Item& item : items) {
    choice.items.push_back(std::move(item.first));
    choice.targets.push_back(item.second);
  }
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
