// The reference folder listing on Linux: readdir plus fstatat relative to the open
// folder.
#pragma once

#include "platform/FolderEnum.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "charset/AsciiCase.h"
#include "platform/Paths.h"

namespace folder_list_detail {

inline bool NameBefore(const FoundFile& left, const FoundFile& right) {
  return NameSortsBefore(left.name, right.name);
}

inline bool IsListableName(const char* name) {
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    return false;
  }
  return std::strchr(name, '\\') == nullptr;
}

// Stats one entry: a link is followed only to a regular file, anything else
// is taken as it is. False for items that are not listed. The entry's own
// stat decides what is a link: some file systems report every d_type as
// unknown.
inline bool StatEntry(int folderFd, const dirent* entry, FoundFile& record) {
  struct stat info;
  if (fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  bool isLink = S_ISLNK(info.st_mode);
  if (isLink && fstatat(folderFd, entry->d_name, &info, 0) != 0) return false;
  if (S_ISDIR(info.st_mode) && !isLink) {
    record.attributes = FOUND_FOLDER;
  } else if (S_ISREG(info.st_mode)) {
    record.attributes = 0;
    record.size = static_cast<uint64_t>(info.st_size);
  } else {
    return false;
  }
  record.lastWriteTime =
      FileTimeFromUnixTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
  record.name = entry->d_name;
  return true;
}
}  // namespace folder_list_detail

inline bool ListFolder(const char* libraryPath,
                       std::vector<FoundFile>& records) {
  records.clear();
  std::string nativePath = ToNativePath(libraryPath);
  int folderFd =
      open(nativePath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (folderFd < 0) return false;
  DIR* folder = fdopendir(folderFd);
  if (!folder) {
    close(folderFd);
    return false;
  }
  // An error while reading ends the listing like its end does.
  while (const dirent* entry = readdir(folder)) {
    if (!folder_list_detail::IsListableName(entry->d_name)) continue;
    FoundFile record;
    if (folder_list_detail::StatEntry(folderFd, entry, record))
      records.push_back(std::move(record));
  }
  closedir(folder);
  std::sort(records.begin(), records.end(), folder_list_detail::NameBefore);
  return true;
}
