// Looking at a folder on Windows: its attributes, then a listing of it.
#include "platform/FolderProbe.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <filesystem>

#include "platform/WideText.h"

namespace {

DWORD AttributesOf(const std::wstring& path) {
  return GetFileAttributesW(path.c_str());
}

// Whether a path names a folder, following a link to its target.
bool TargetIsFolder(const std::wstring& path) {
  HANDLE handle = CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  const bool folder = GetFileInformationByHandle(handle, &info) &&
                      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  CloseHandle(handle);
  return folder;
}

// 0 when the folder's items can be listed, else the errno of the failure.
int ListingError(const std::wstring& folder) {
  std::wstring pattern = folder;
  if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? 0 : ErrnoFromSystemError(error);
  }
  FindClose(search);
  return 0;
}

}  // namespace

FolderProbe ProbeFolder(const std::string& nativePath) {
  FolderProbe probe;
  const std::wstring path = SystemPathOf(nativePath);
  if (path.empty() || AttributesOf(path) == INVALID_FILE_ATTRIBUTES) {
    probe.lookError =
        path.empty() ? ENOENT : ErrnoFromSystemError(GetLastError());
    return probe;
  }
  probe.isFolder = TargetIsFolder(path);
  if (probe.isFolder) probe.accessError = ListingError(path);
  return probe;
}

bool IsFolderPath(const std::string& nativePath) {
  const std::wstring path = SystemPathOf(nativePath);
  return !path.empty() && TargetIsFolder(path);
}

std::string NormalFolderPath(const std::string& nativePath) {
  // The path goes through UTF-16 itself: a narrow std::filesystem path
  // would be read in the ANSI code page, not as UTF-8.
  const std::wstring clean =
      std::filesystem::path(WideFromUtf8(nativePath)).lexically_normal();
  std::string utf8 = Utf8FromWide(clean);
  while (utf8.size() > 1 && (utf8.back() == '\\' || utf8.back() == '/') &&
         !(utf8.size() == 3 && utf8[1] == ':')) {
    utf8.pop_back();
  }
  return utf8;
}
