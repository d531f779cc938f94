// A whole scan gathered in memory, for tests and benchmarks that compare or
// count its rows: ListLibraryFilesTo with a taker that keeps every row.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "walk/FileListing.h"

inline FileListing GatherLibraryFiles(const std::string& includeDir,
                                      const ListingSelection& selection,
                                      ListingControl* control = nullptr,
                                      const ListingTuning& tuning = {}) {
  std::vector<ListedFile> files;
  FileListing listing = ListLibraryFilesTo(
      includeDir, selection,
      [&files](std::span<ListedFile> rows) {
        for (ListedFile& row : rows) files.push_back(std::move(row));
      },
      control, tuning);
  listing.files = std::move(files);
  return listing;
}
