// Reads of an open file that end it once the size its open told has been
// read, without one more read that would only say so: on a file server
// every read is a round trip, and most library files are read whole in one.
// A short read is not the end; a size of 0 (as in /proc) is no size, and
// such a file is read until a read gives nothing. A file that grew since
// its open ends with the read that reaches its size at the open (whatever
// that read brought); one that shrank ends where a read gives nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// A reader for VersionTextReader::Read over `readSome` (the bytes read, 0
// at the end, or a negative errno) of a file whose size at its open was
// `size`.
template <typename ReadSome>
auto SizedReads(uint64_t size, ReadSome readSome) {
  uint64_t left = size > 0 ? size : UINT64_MAX;
  return [left, readSome](char* buffer, size_t count) mutable -> int64_t {
    if (left == 0) return 0;
    const int64_t got = readSome(buffer, count);
    if (got > 0 && left != UINT64_MAX) {
      left -= std::min(left, static_cast<uint64_t>(got));
    }
    return got;
  };
}
