// Where a listed file lives on disk, for the row's context menu (open, open
// the folder, copy the path) and its tooltip: the scan's include folder as
// the user gave it, joined through the platform's paths with the folder the
// row's Entry is below and the row's Entry and File.
#pragma once

#include <string>

#include "platform/Paths.h"
#include "walk/FileListing.h"

// The system path of the file `name` in the entry folder `entryPath` (the
// row's Entry: library form, relative to the folder `selection` puts it
// below) of a scan of `includeDir` (a system path, made absolute from the
// working folder when relative). Returns "" when `name` is empty.
std::string RowNativePath(const std::string& includeDir,
                          const ListingSelection& selection,
                          const std::string& entryPath,
                          const std::string& name);
