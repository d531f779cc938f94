// The depth-first walk of the include directory.
#include <string>
#include <vector>

#include "platform/FolderEnum.h"
#include "walk/LibraryExtensions.h"
#include "walk/ScanState.h"
#include "walk/WalkFilter.h"

namespace {
std::string JoinPath(const char* folder, const std::string& name) {
  std::string path(folder);
  path += '\\';
  path += name;
  return path;
}

// Walks one sub-folder with m_strEntryPath set to its entry path, then puts
// back the entry path of the folder being listed.
void EnterSubfolder(ScanState& state, const char* folder,
                    const FoundFile& record, FileRowCallback callback,
                    void* user) {
  // Skips "." and ".." and the hidden folders of version control (.svn).
  if (record.name[0] == '.') return;
  std::string sub = JoinPath(folder, record.name);
  state.m_strEntryPath = LibString(sub.c_str()).From(state.m_nPrefixLen + 1);
  state.m_strEntryPath.TrimLeft('\\');
  state.WalkFolder(sub.c_str(), callback, user);
  int lastSeparator = state.m_strEntryPath.ReverseFind('\\');
  if (lastSeparator < 0) {
    state.m_strEntryPath.Empty();
  } else {
    state.m_strEntryPath = state.m_strEntryPath.Left(lastSeparator);
  }
}

void HandleFile(ScanState& state, const char* folder, const FoundFile& record,
                WalkFilter& filter, FileRowCallback callback, void* user) {
  if (!HasLibraryExtension(record.name.c_str())) return;
  std::string path = JoinPath(folder, record.name);
  state.m_strFilePath.Assign(path.c_str(), static_cast<int>(path.size()));
  if (!filter.Accepts(state, state.m_strFilePath)) return;
  if (callback) callback(state, folder, state.m_nRows, record, user);
  ++state.m_nRows;
}
}  // namespace

void ScanState::WalkFolder(const char* folder, FileRowCallback callback,
                           void* user) {
  WalkFilter filter(*this);
  std::vector<FoundFile> records;
  if (!ListFolder(folder, records)) return;
  for (const FoundFile& record : records) {
    if (record.IsFolder()) {
      EnterSubfolder(*this, folder, record, callback, user);
    } else {
      HandleFile(*this, folder, record, filter, callback, user);
    }
  }
}
