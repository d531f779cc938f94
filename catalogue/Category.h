// The library's categories: the first-level folders of the include
// directory, the master header that names each one's entries, and which entry
// the entry selector preselects. The indexes are the category selector's item
// positions and carry their meaning through the whole program.
#pragma once

#include <string>
#include <string_view>

#include "walk/CategoryIndex.h"
#include "walk/FileListing.h"

struct Category {
  const char* name;          // the selector's text: "<all>", "crt", ...
  const char* path;          // folder with separator ("crt\"); null for none
  const char* masterHeader;  // "\StdTarn.h"; null when no header names entries
  int preselectedEntry;      // entry item chosen after a refill
};

// One row per index, in the category selector's order.
inline constexpr Category CATEGORIES[CATEGORY_COUNT] = {
    {"<all>", nullptr, nullptr, 0},
    {"<root>", nullptr, nullptr, 0},
    {"crt", "crt\\", "\\StdTarn.h", 0},
    {"api", "api\\", "\\StdTarn.h", 1},
    {"mfc", "mfc\\", "\\MfcTarn.h", 0},
    {"lib", nullptr, nullptr, 0},
};

// The index whose name is exactly `name`; -1 for any other text.
int FindCategory(std::string_view name);

// The selection the walk filters by, for category index `category`, entry
// item index `entry` (-1 when none is selected) and that item's text.
ListingSelection MakeSelection(int category, int entry, std::string entryText);
