// The type, size and write time of a file just opened, as the system
// already knows them from opening it.
//
// On a network or FUSE file system the open's lookup brought the
// attributes a moment ago; fstat would fetch them once more, one round
// trip per file (attributes that are never cached, as on a share mounted
// without an attribute cache, always cost it). statx told not to
// synchronise takes what the open brought; a local file system answers
// both the same way.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

// Fills the mode, size and write time of `info` for the open file `fd`;
// 0 or errno.
inline int StatOpenedFile(int fd, struct stat& info) {
  struct statx known;
  if (statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC,
            STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME, &known) != 0) {
    if (errno != ENOSYS && errno != EINVAL) return errno;
    return fstat(fd, &info) == 0 ? 0 : errno;  // a kernel without statx
  }
  info.st_mode = known.stx_mode;
  info.st_size = static_cast<off_t>(known.stx_size);
  info.st_mtim.tv_sec = known.stx_mtime.tv_sec;
  info.st_mtim.tv_nsec = known.stx_mtime.tv_nsec;
  return 0;
}
