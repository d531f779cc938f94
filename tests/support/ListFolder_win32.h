// The reference folder listing on Windows: FindFirstFileExW with basic information and
// large fetches, sorted like the Linux listings.
#pragma once

#include "platform/FolderEnum.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

#include "charset/AsciiCase.h"
#include "platform/Paths.h"
#include "platform/WideText.h"

namespace folder_list_detail {

inline bool NameBefore(const FoundFile& left, const FoundFile& right) {
  return NameSortsBefore(left.name, right.name);
}

inline bool IsDotName(const wchar_t* name) {
  return (name[0] == L'.' && name[1] == L'\0') ||
         (name[0] == L'.' && name[1] == L'.' && name[2] == L'\0');
}

inline uint64_t Ticks(const FILETIME& time) {
  return (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

// The size and write time of the file a link points to; false for a
// dangling link or one that points to a folder.
inline bool ReadLinkTarget(const std::wstring& path, FoundFile& record) {
  HANDLE handle = CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  const bool isFile = GetFileInformationByHandle(handle, &info) &&
                      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  CloseHandle(handle);
  if (!isFile) return false;
  record.size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  record.lastWriteTime = Ticks(info.ftLastWriteTime);
  return true;
}

// One found item as a record; false for items that are not listed: links
// and junctions to folders (never entered, so no walk can loop) and
// dangling links.
inline bool MakeRecord(const std::wstring& folder, const WIN32_FIND_DATAW& found,
                FoundFile& record) {
  const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  const bool isLink =
      (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
      (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
       found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
  if (isFolder && isLink) return false;
  record.attributes = isFolder ? FOUND_FOLDER : 0;
  record.name = Utf8FromWide(found.cFileName);
  if (isLink) return ReadLinkTarget(folder + L'\\' + found.cFileName, record);
  record.lastWriteTime = Ticks(found.ftLastWriteTime);
  record.size =
      isFolder ? 0
               : (uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
  return true;
}

inline bool IsFolderPath(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace folder_list_detail

inline bool ListFolder(const char* libraryPath,
                       std::vector<FoundFile>& records) {
  records.clear();
  if (!libraryPath || *libraryPath == '\0') return false;
  std::wstring folder = SystemPathOf(ToNativePath(libraryPath));
  while (folder.size() > 1 && folder.back() == L'\\') folder.pop_back();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic,
                                   &found, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    // Only the root of a drive can hold nothing at all, not even "." and "..".
    return GetLastError() == ERROR_FILE_NOT_FOUND && folder_list_detail::IsFolderPath(folder);
  }
  // An error while reading ends the listing like its end does.
  do {
    if (folder_list_detail::IsDotName(found.cFileName)) continue;
    FoundFile record;
    if (folder_list_detail::MakeRecord(folder, found, record)) records.push_back(std::move(record));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(records.begin(), records.end(), folder_list_detail::NameBefore);
  return true;
}
