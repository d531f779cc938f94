// The entry selector's items for one category, read from the master headers
// of an include folder: "<all>" first (and "<root>" for "<all>"), then the
// entry names in the selector's order, and the item it preselects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "walk/FileListing.h"

// What one entry item selects.
struct EntryTarget {
  enum class Kind {
    kAllEntries,  // "<all>": every entry of the category
    kRootFiles,   // "<root>" (category "<all>"): the root files
    kFolder,      // the entry folder the item names
  };
  Kind kind = Kind::kAllEntries;
  int category = -1;     // kFolder: the category whose folder holds it
  size_t nameStart = 0;  // kFolder: where its folder's name begins in the
                         // item ("crt\alpha" with category "<all>": 4)
};

struct EntryChoice {
  std::vector<std::string> items;    // 8-bit library texts, in selector order
  std::vector<EntryTarget> targets;  // what each item selects
  int selected = 0;                  // preselected item; -1 when there is none
};

// The items for `category` (0 to CATEGORY_COUNT - 1; any other index gives
// "<all>" alone) from the master headers below `includeDir` (operating-system
// path, used as the bytes it is). Each name is listed once per category, in
// EntryItemLess order; with CATEGORY_ALL the names of crt, api and mfc carry
// their category path ("crt\alpha"). A master header that cannot be read
// gives no names and, when `problems` is not null, adds one problem there.
EntryChoice ListEntries(const std::string& includeDir, int category,
                        std::vector<ReadProblem>* problems = nullptr);

// The index of the item `text` names: the first whose bytes equal it, else
// the first whose shown (UTF-8) text equals it; -1 when none does.
int FindEntry(const EntryChoice& choice, std::string_view text);
