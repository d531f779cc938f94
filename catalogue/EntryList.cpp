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

// The names one category's path is followed by in its master header.
struct NamedEntries {
  int category;
  std::vector<std::string> names;
};

// Reads `header` once for all of `categories` and adds their names.
void ReadHeaderNames(const std::string& includeDir, const char* header,
                     const std::vector<int>& categories,
                     std::vector<NamedEntries>& named,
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
  for (size_t i = 0; i < paths.size(); ++i)
    named.push_back({categories[i], scanner.Names(i)});
}

// Appends one category's items (with its path in front when `prefix`) in
// selector order, each with the folder it names.
void AppendItems(NamedEntries& named, bool prefix, EntryChoice& choice) {
  const std::string path = prefix ? CATEGORIES[named.category].path : "";
  const size_t first = choice.items.size();
  for (std::string& name : named.names)
    choice.items.push_back(prefix ? path + name : std::move(name));
  named.names = {};
  // Stable: equal items keep the order they were found in, as when each was
  // inserted after every item that does not sort after it.
  std::stable_sort(choice.items.begin() + first, choice.items.end(),
                   &EntryItemLess);
  const EntryTarget target{EntryTarget::Kind::kFolder,
                           static_cast<int8_t>(named.category),
                           static_cast<uint8_t>(path.size())};
  choice.targets.resize(choice.items.size(), target);
}

}  // namespace

EntryChoice ListEntries(const std::string& includeDir, int category,
                        std::vector<ReadProblem>* problems) {
  EntryChoice choice;
  choice.items.emplace_back("<all>");
  choice.targets.emplace_back();
  if (category == CATEGORY_ALL) {
    choice.items.emplace_back("<root>");
    choice.targets.push_back({EntryTarget::Kind::kRootFiles, -1, 0});
  }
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
  std::vector<NamedEntries> named;
  for (const auto& [header, categories] : headers)
    ReadHeaderNames(includeDir, header, categories, named, problems);
  // The markers sort first, and items with their category's path in front
  // sort by that path first: the items of one category form one run, and
  // the runs go in the order of their paths.
  const bool prefix = category == CATEGORY_ALL;
  std::stable_sort(named.begin(), named.end(),
                   [](const NamedEntries& left, const NamedEntries& right) {
                     return EntryItemLess(CATEGORIES[left.category].path,
                                          CATEGORIES[right.category].path);
                   });
  for (NamedEntries& entries : named) AppendItems(entries, prefix, choice);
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
