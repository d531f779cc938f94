// ListLibraryFiles over the callback walk of ScanState.
#include "walk/FileListing.h"

#include "string/LibString.h"
#include "text/FileVersion.h"
#include "walk/ScanState.h"

namespace {

struct Collector {
  FileListing* listing;
  ListingControl* control;
  LibString title;
};

int32_t CollectFile(ScanState& state, const char*, int32_t,
                    const FoundFile& file, void* user) {
  auto* collector = static_cast<Collector*>(user);
  ListedFile row;
  row.entryPath = state.m_strEntryPath.GetText();
  row.name = file.name;
  LibString version;
  GetFileVersion(state.m_strFilePath.GetText(), version, collector->title);
  row.version = version.GetText();
  row.lastWriteTime = file.lastWriteTime;
  row.size = file.size;
  collector->listing->files.push_back(std::move(row));
  if (collector->control) collector->control->filesFound.fetch_add(1);
  return 0;
}

}  // namespace

FileListing ListLibraryFiles(const std::string& includeDir,
                             const ListingSelection& selection,
                             ListingControl* control) {
  FileListing listing;
  Collector collector{&listing, control, LibString()};
  ScanState state;
  state.SetIncludeDir(includeDir.c_str());
  state.ScanSelection(selection.category, selection.categoryText.c_str(),
                      selection.entry, selection.entryText.c_str(),
                      &CollectFile, &collector);
  return listing;
}
