// The on-disk path of a listed file.
#include "catalogue/RowFilePath.h"

// Builds the path from the outside in: absolute include folder, category folder where it applies,
// entry folder, then file name.
std::string RowNativePath(const std::string& includeDir,
                          const ListingSelection& selection,
                          const std::string& entryPath,
                          const std::string& name) {
  if (name.empty()) return std::string();
  std::string path = AbsoluteNativePath(includeDir);
  // Both conditions must hold; otherwise `entryPath` is joined straight onto the include folder.
  const bool belowCategory =
      selection.files == ListingSelection::Files::kCategory &&
      selection.entryBelowCategory;
  if (belowCategory) path = NativeChild(std::move(path), selection.category);
  path = NativeBelow(std::move(path), entryPath);
  return NativeChild(std::move(path), name);
}
