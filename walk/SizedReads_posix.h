// Reads of an open file that end it once the size its open told has been
// read, without one more read that would only say so: on a file server
// every read is a round trip, and most library files are read whole in one.
// A short read is not the end; a size of 0 (as in /proc) is no size, and
// such a file is read until a read gives nothing. A file that grew since
// its open ends with the read that reaches its size at the open (whatever
// that read brought); one that shrank ends where a read gives nothing.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>

// A reader for VersionTextReader::Read over `fd`, whose size at its open
// was `size`: the bytes read, 0 at the end, or a negative errno.
inline auto SizedReads(int fd, off_t size) {
  uint64_t left = size > 0 ? static_cast<uint64_t>(size) : UINT64_MAX;
  return [fd, left](char* buffer, size_t count) mutable -> int64_t {
    if (left == 0) return 0;
    ssize_t got;
    do {
      got = read(fd, buffer, count);
    } while (got < 0 && errno == EINTR);
    if (got < 0) return -static_cast<int64_t>(errno);
    if (left != UINT64_MAX) {
      left -= std::min<uint64_t>(left, static_cast<uint64_t>(got));
    }
    return got;
  };
}
