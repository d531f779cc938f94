// The library's categories: the first-level folders of the include
// directory, the master header that names each one's entries, and which entry
// the entry selector preselects. The indexes are the category selector's item
// positions and carry their meaning through the whole program.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/CategoryIndex.h"

struct Category {
  const char* name;          // the selector's text: "<all>", "crt", ...
  const char* folder;        // its first-level folder; null for none
  const char* path;          // entry path prefix ("crt\"); null for none
  const char* masterHeader;  // "\StdTarn.h"; null when no header names entries
  int preselectedEntry;      // entry item chosen after a refill
};

// One row per index, in the category selector's order.
inline constexpr Category CATEGORIES[CATEGORY_COUNT] = {
    {"<all>", nullptr, nullptr, nullptr, 0},
    {"<root>", nullptr, nullptr, nullptr, 0},
    {"crt", "crt", "crt\\", "\\StdTarn.h", 0},
    {"api", "api", "api\\", "\\StdTarn.h", 1},
    {"mfc", "mfc", "mfc\\", "\\MfcTarn.h", 0},
    {"lib", "lib", nullptr, nullptr, 0},
};

// The index whose name is exactly `name`; -1 for any other text.
int FindCategory(std::string_view name);
