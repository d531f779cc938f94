// The category and entry tests that the walk applies to each folder.
#include "walk/WalkFilter.h"

namespace {
using Files = ListingSelection::Files;

// The first-level folders whose names begin with an underscore hold files
// that belong to the root, like the files directly in the include folder.
bool IsRootComponent(std::string_view category) {
  return category.empty() || category.front() == '_';
}
}  // namespace

bool WalkFilter::CategoryCanPass(std::string_view category) const {
  switch (m_selection.files) {
    case Files::kAll:
      return true;
    case Files::kRoot:
      return IsRootComponent(category);
    case Files::kCategory:
      return category == m_selection.category;
  }
  return false;
}

bool WalkFilter::Accepts(std::string_view category,
                         std::string_view entry) const {
  if (!CategoryCanPass(category)) return false;
  if (m_selection.files != Files::kCategory || !m_selection.entryChosen)
    return true;
  return entry == m_selection.entry;
}

size_t WalkFilter::EntryCut() const {
  const bool below =
      m_selection.files == Files::kCategory && m_selection.entryBelowCategory;
  return below ? m_selection.category.size() : 0;
}
