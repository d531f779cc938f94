// Reading one folder's records with getdents64 and keeping the usable ones.
#include "walk/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "charset/AsciiCase.h"
#include "walk/LibraryExtensions.h"

namespace {

constexpr size_t kRecordSpace = size_t{1} << 15;

enum class Use { kSkip, kFolder, kFile };

// What a record of a type the file system did not give, or of a link,
// stands for: a link counts only when it leads to a regular file.
Use UseFromStat(int folderFd, const char* name) {
  struct stat info;
  if (fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return Use::kSkip;
  }
  if (S_ISDIR(info.st_mode)) return Use::kFolder;
  if (S_ISLNK(info.st_mode) && fstatat(folderFd, name, &info, 0) != 0) {
    return Use::kSkip;
  }
  return S_ISREG(info.st_mode) ? Use::kFile : Use::kSkip;
}

Use UseOf(int folderFd, const char* name, unsigned char type) {
  if (std::strchr(name, '\\')) return Use::kSkip;
  switch (type) {
    case DT_DIR:
      return name[0] == '.' ? Use::kSkip : Use::kFolder;
    case DT_REG:
      return HasLibraryExtension(name) ? Use::kFile : Use::kSkip;
    case DT_LNK:
      if (!HasLibraryExtension(name)) return Use::kSkip;
      return UseFromStat(folderFd, name) == Use::kFile ? Use::kFile
                                                       : Use::kSkip;
    case DT_UNKNOWN: {
      Use use = UseFromStat(folderFd, name);
      if (use == Use::kFolder && name[0] == '.') return Use::kSkip;
      if (use == Use::kFile && !HasLibraryExtension(name)) return Use::kSkip;
      return use;
    }
    default:  // FIFOs, sockets, devices
      return Use::kSkip;
  }
}

}  // namespace

void FolderEntries::Add(const char* name, size_t length, bool folder) {
  m_items.push_back({static_cast<uint32_t>(m_names.size()),
                     static_cast<uint32_t>(length), folder});
  m_names.append(name, length + 1);
}

void FolderEntries::Sort() {
  const char* names = m_names.data();
  std::sort(m_items.begin(), m_items.end(),
            [names](const Item& left, const Item& right) {
              return NameSortsBefore(
                  std::string_view(names + left.offset, left.length),
                  std::string_view(names + right.offset, right.length));
            });
}

bool FolderEntries::Read(int folderFd, std::vector<char>& buffer, int& error) {
  m_names.clear();
  m_items.clear();
  if (buffer.size() < kRecordSpace) buffer.resize(kRecordSpace);
  bool complete = true;
  for (;;) {
    ssize_t got = getdents64(folderFd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      complete = false;
      break;
    }
    if (got == 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* record =
          reinterpret_cast<const dirent64*>(buffer.data() + at);
      at += record->d_reclen;
      const char* name = record->d_name;
      if (name[0] == '.' &&
          (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
        continue;
      }
      Use use = UseOf(folderFd, name, record->d_type);
      if (use != Use::kSkip) Add(name, std::strlen(name), use == Use::kFolder);
    }
  }
  Sort();
  return complete;
}
