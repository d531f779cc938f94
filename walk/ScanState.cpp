// Setting up a scan: the include directory and the selection.
#include "walk/ScanState.h"

#include <string>

#include "platform/Paths.h"

// Turns an include directory and a selector choice into the fields a walk reads, then runs that
// walk; the directory must be set before a selection is applied, since its length is measured
// there.
void ScanState::SetIncludeDir(const char* nativePath) {
  std::string path = ToLibraryPath(nativePath);
  while (path.size() > 1 && path.back() == '\\') path.pop_back();
  m_strIncludeDir.Assign(path.c_str(), static_cast<int>(path.size()));
}

void ScanState::ApplySelection(int category, const char* categoryText,
                               int entry, const char* entryText) {
  m_nRows = 0;
  m_nCategory = category;
  // Below index 2 the text pointer is never read.
  m_strCategory = category < 2 ? "" : categoryText;
  m_nEntry = entry;
  m_strEntry = entry < 1 ? "" : entryText;
  // Needs both strings already assigned: 12 characters of directory and 3 of category give 15.
  m_nPrefixLen = m_strIncludeDir.GetLength() + m_strCategory.GetLength();
}

int ScanState::ScanSelection(int category, const char* categoryText, int entry,
                             const char* entryText, FileRowCallback callback,
                             void* user) {
  ApplySelection(category, categoryText, entry, entryText);
  WalkFolder(m_strIncludeDir.GetText(), callback, user);
  return m_nRows;
}
