// The position filter of the walk: which folders a selection lets the walk
// enter and whose files it lists, from the first two folder names below the
// include folder (the category and the entry component).
//
// A file directly in the include folder has an empty category component, one
// directly in its category folder an empty entry component.
#pragma once

#include <cstddef>
#include <string_view>

#include "walk/FileListing.h"

class WalkFilter {
 public:
  explicit WalkFilter(const ListingSelection& selection)
      : m_selection(selection) {}

  // False when no file below the first-level folder `category` can pass,
  // whatever its entry component: such a folder need not be walked.
  bool CategoryCanPass(std::string_view category) const;
  // Whether the files whose components are `category` and `entry` pass.
  bool Accepts(std::string_view category, std::string_view entry) const;
  // How many leading bytes of a folder's path below the include folder
  // precede its Entry (the separator after them aside).
  size_t EntryCut() const;

 private:
  const ListingSelection& m_selection;
};
