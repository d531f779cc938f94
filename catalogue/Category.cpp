// Looking a category up by its selector text.
#include "catalogue/Category.h"

int FindCategory(std::string_view name) {
  for (int index = 0; index < CATEGORY_COUNT; ++index) {
    if (name == CATEGORIES[index].name) return index;
  }
  return -1;
}
