// Where a listed file lives on disk, rebuilt from the scan's include folder,
// its category and the row's Entry and File cells, for the row's context
// menu (open, open the folder, copy the path).
#pragma once

#include <string>

// `path` (operating-system bytes) made absolute from the working folder and
// without "." and ".." parts when it is relative; "" stays "".
std::string AbsoluteNativePath(const std::string& path);

// The native path of the file `name` in the entry folder `entryPath`
// (library form, "\" separators, relative to the category folder; empty at
// its top) of category folder `category` (empty when the scan had no
// category: the entry path is then relative to the include folder) below
// `includeDir` (operating-system bytes). Relative include folders are made
// absolute from the working folder. Returns "" when `name` is empty.
std::string RowNativePath(const std::string& includeDir,
                          const std::string& category,
                          const std::string& entryPath,
                          const std::string& name);
