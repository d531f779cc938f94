// The held folder on Windows: a handle opened at start with every share mode
// (so the folder can still be renamed), its file ID compared before a file
// in it is deleted, and the deletion made through the file's own handle.
#include "platform/HeldFolder.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/WideText.h"

namespace {

constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE AsHandle(intptr_t value) { return reinterpret_cast<HANDLE>(value); }

// Opens a folder for its attributes only; FILE_FLAG_BACKUP_SEMANTICS is what
// lets CreateFileW open folders.
HANDLE OpenFolder(const std::wstring& path) {
  return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a,
              const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// The folder's path as it is now, after any rename; empty when unknown.
std::wstring CurrentPath(HANDLE folder) {
  std::wstring path(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 8; ++attempt) {
    const DWORD length = GetFinalPathNameByHandleW(
        folder, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length == 0) return std::wstring();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length + 1);
  }
  return std::wstring();
}

// True when `path` still names the folder that `held` is open on.
bool PathIsHeldFolder(const std::wstring& path, HANDLE held) {
  HANDLE again = OpenFolder(path);
  if (again == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION heldInfo;
  BY_HANDLE_FILE_INFORMATION pathInfo;
  const bool same = GetFileInformationByHandle(held, &heldInfo) &&
                    GetFileInformationByHandle(again, &pathInfo) &&
                    SameFile(heldInfo, pathInfo);
  CloseHandle(again);
  return same;
}

bool IsRegularFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  constexpr DWORD kNotRegular =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  return GetFileType(file) == FILE_TYPE_DISK &&
         GetFileInformationByHandle(file, &info) &&
         (info.dwFileAttributes & kNotRegular) == 0;
}

}  // namespace

HeldFolder::HeldFolder(const std::string& nativePath) {
  if (nativePath.empty()) return;
  HANDLE folder = OpenFolder(SystemPathOf(nativePath));
  if (folder == INVALID_HANDLE_VALUE) return;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(folder, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    CloseHandle(folder);
    return;
  }
  m_folder = reinterpret_cast<intptr_t>(folder);
}

HeldFolder::~HeldFolder() {
  if (IsHeld()) CloseHandle(AsHandle(m_folder));
}

bool HeldFolder::DeleteRegularFile(const std::string& name) {
  if (!IsHeld() || name.empty() ||
      name.find_first_of("\\/:") != std::string::npos || name == "." ||
      name == "..") {
    return false;
  }
  const std::wstring folderPath = CurrentPath(AsHandle(m_folder));
  if (folderPath.empty()) return false;
  // The file's own handle, not following a link of that name.
  HANDLE file = CreateFileW((folderPath + L'\\' + WideFromUtf8(name)).c_str(),
                            DELETE | FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The file was opened through the path: the path must still name the held
  // folder, or the file belongs to another folder that took its place.
  FILE_DISPOSITION_INFO disposition{TRUE};
  const bool deleted =
      IsRegularFile(file) && PathIsHeldFolder(folderPath, AsHandle(m_folder)) &&
      SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                 sizeof disposition);
  CloseHandle(file);
  return deleted;
}
