// Looking a category up by its selector text.
#include "catalogue/Category.h"

ListingSelection MakeSelection(int category, int entry, std::string entryText) {
  ListingSelection selection;
  selection.category = category;
  if (category >= 0 && category < CATEGORY_COUNT)
    selection.categoryText = CATEGORIES[category].name;
  selection.entry = entry;
  selection.entryText = std::move(entryText);
  return selection;
}

int FindCategory(std::string_view name) {
  for (int index = 0; index < CATEGORY_COUNT; ++index) {
    if (name == CATEGORIES[index].name) return index;
  }
  return -1;
}
