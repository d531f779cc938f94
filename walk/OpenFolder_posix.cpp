// OpenFolder on Linux: folder descriptors, getdents64 for the items (their
// type from the directory record itself), openat/statx/read/close per file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FolderEnum.h"
#include "walk/FileListing.h"
#include "walk/FolderEntries.h"
#include "walk/LibraryExtensions.h"
#include "walk/OpenFolder.h"
#include "walk/OpenedFileStat_posix.h"
#include "walk/SizedReads.h"
#include "walk/VersionTextReader.h"

namespace {

// Implements OpenFolder over a descriptor that Native owns, so every open and look is relative to
// that descriptor and not to a path. ReadEntries walks raw directory records and lets UseOf sort
// them into folders, library files and items to skip, asking fstatat only where the record's type
// does not settle it. ReadFile opens one listed file, takes its size and time from the open
// descriptor and then passes its bytes to the version reader. Failures travel as errno values, so
// errno must be read before another call can change it.
constexpr int kFolderFlags =
    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
// Without O_NOFOLLOW, as a link to a regular file counts as that file. O_NONBLOCK keeps the open
// from waiting when a FIFO has taken the name.
constexpr int kFileFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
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
  // The second look overwrites `info` with the link's target, so a link to a folder fails the
  // S_ISREG test below and is skipped; a dangling link fails the look itself.
  if (S_ISLNK(info.st_mode) && fstatat(folderFd, name, &info, 0) != 0) {
    return Use::kSkip;
  }
  return S_ISREG(info.st_mode) ? Use::kFile : Use::kSkip;
}

// Folders whose name starts with a dot are skipped, and files need a library extension. The
// DT_UNKNOWN case applies both rules after the stat, so the result does not depend on whether the
// file system fills in d_type.
Use UseOf(int folderFd, const char* name, unsigned char type) {
  switch (type) {
    case DT_DIR:
      return name[0] == '.' ? Use::kSkip : Use::kFolder;
    case DT_REG:
      return HasLibraryExtension(name) ? Use::kFile : Use::kSkip;
    case DT_LNK:
      // The name is tested first, so a link without a library extension costs no system call.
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

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' &&
         (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

void TakeStat(const struct stat& info, ListedFile& row) {
  row.statKnown = true;
  row.size = static_cast<uint64_t>(info.st_size);
  row.lastWriteTime =
      FileTimeFromUnixTime(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

// Opens with EINTR retried; the descriptor or -1 with errno set.
int OpenAt(int folderFd, const char* name, int flags) {
  int fd;
  do {
    fd = openat(folderFd, name, flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Plain reads of `fd`, EINTR retried: the bytes read, 0 at the end, or a
// negative errno.
auto ReadsOf(int fd) {
  // Holds the descriptor by number without owning it, so it may be called only until ReadFile
  // closes it. A failure with errno 5 comes back as -5.
  return [fd](char* buffer, size_t count) {
    ssize_t got;
    do {
      got = read(fd, buffer, count);
    } while (got < 0 && errno == EINTR);
    return got < 0 ? -static_cast<int64_t>(errno) : static_cast<int64_t>(got);
  };
}

}  // namespace

char NativePathSeparator() { return '/'; }

struct OpenFolder::Native {
  explicit Native(int descriptor) : fd(descriptor) {}
  // Runs when the last shared_ptr to the folder goes, which is what gives the descriptor back.
  ~Native() { close(fd); }
  int fd;
};

OpenFolder::OpenFolder(std::unique_ptr<Native> native)
    : m_native(std::move(native)) {}
OpenFolder::~OpenFolder() = default;

int OpenFolder::Descriptor() const { return m_native->fd; }

int OpenFolder::OpenRoot(const std::string& path,
                         std::shared_ptr<OpenFolder>& folder) {
  // O_NOFOLLOW is left out here, unlike in kFolderFlags: the include folder may itself be a link.
  int fd = OpenAt(AT_FDCWD, path.c_str(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  folder.reset(new OpenFolder(std::make_unique<Native>(fd)));
  return 0;
}

int OpenFolder::OpenChild(std::string_view name,
                          std::shared_ptr<OpenFolder>& child) const {
  // Names come from FolderEntries, NUL-terminated in place.
  int fd = OpenAt(m_native->fd, name.data(), kFolderFlags);
  if (fd < 0) return errno;
  child.reset(new OpenFolder(std::make_unique<Native>(fd)));
  return 0;
}

int OpenFolder::OpenParent(const FolderIdentity& expected,
                           std::shared_ptr<OpenFolder>& parent) const {
  // Held apart until its identity is checked: ".." leads to wherever this folder lies now, and on
  // a mismatch `parent` stays untouched and the candidate is closed.
  std::shared_ptr<OpenFolder> candidate;
  int fd = OpenAt(m_native->fd, "..", kFolderFlags);
  if (fd < 0) return errno;
  candidate.reset(new OpenFolder(std::make_unique<Native>(fd)));
  FolderIdentity identity;
  if (!candidate->Identify(identity)) return errno;
  if (!(identity == expected)) return ESTALE;
  parent = std::move(candidate);
  return 0;
}

int OpenFolder::CheckIdentity(const FolderIdentity& expected) const {
  FolderIdentity identity;
  if (!Identify(identity)) return errno;
  return identity == expected ? 0 : ESTALE;
}

bool OpenFolder::Identify(FolderIdentity& identity) const {
  struct stat info;
  if (fstat(m_native->fd, &info) != 0) return false;
  // An inode number is unique only within its file system, so the device is part of the identity.
  identity.device = static_cast<uint64_t>(info.st_dev);
  identity.index = static_cast<uint64_t>(info.st_ino);
  return true;
}

int OpenFolder::ReadEntries(FolderEntries& entries) const {
  entries.Clear();
  // Raw directory records; only the walking thread reads folders.
  thread_local std::unique_ptr<char[]> buffer(new char[kRecordSpace]);
  int error = 0;
  for (;;) {
    ssize_t got = getdents64(m_native->fd, buffer.get(), kRecordSpace);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* record =
          reinterpret_cast<const dirent64*>(buffer.get() + at);
      // Records differ in length; with records of 24 and 32 bytes `at` goes 0, 24, 56. It advances
      // before the `continue` below, which would otherwise meet the same record forever.
      at += record->d_reclen;
      const char* name = record->d_name;
      if (IsDotOrDotDot(name)) continue;
      Use use = UseOf(m_native->fd, name, record->d_type);
      if (use != Use::kSkip) entries.Add(name, use == Use::kFolder);
    }
  }
  // Reached after a failure too, so the items read before it are handed over in order.
  entries.Sort();
  return error;
}

int OpenFolder::ReadFile(VersionTextReader& reader, ListedFile& row) const {
  const char* name = row.name.c_str();
  struct stat info;
  int fd = OpenAt(m_native->fd, name, kFileFlags);
  if (fd < 0) {
    // Saved at once, since the fstatat below may overwrite errno.
    int error = errno;
    // The row still shows what the folder tells about the file.
    if (fstatat(m_native->fd, name, &info, 0) == 0) TakeStat(info, row);
    return error;
  }
  int error = StatOpenedFile(fd, info);
  if (error == 0) {
    TakeStat(info, row);
    // Replaced by something else since the folder was read: no text.
    if (S_ISREG(info.st_mode)) {
      // A negative size would turn into a huge unsigned one, so it counts as 0.
      const uint64_t size =
          info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
      error = reader.Read(StemOf(row.name), SizedReads(size, ReadsOf(fd)));
      if (error == 0 && reader.Result().Found()) {
        row.version = reader.Result().Value();
      }
    }
  }
  close(fd);
  return error;
}
