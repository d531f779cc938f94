// Folder enumeration: the record of one folder item, as the walk sees it,
// and file times.
//
// A listing holds only folders and regular files, sorted by name (ASCII
// letters compared without case, ties broken by the raw bytes), so every walk
// of the same tree sees the same order. A symbolic link to a regular file is
// listed as that file; links to folders, dangling links, FIFOs, sockets and
// devices are left out, so a walk can never loop or block. Names that contain
// "\" cannot be expressed as library paths and are left out too.
//
// On Windows the records come from FindFirstFileExW (basic information, large
// fetches): a link or junction to a folder is left out, a link to a file is
// listed with its target's size and time, and names are UTF-8. The order is
// the same as on Linux, whatever order the file system keeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Attribute bit of a folder record.
inline constexpr uint32_t FOUND_FOLDER = 0x10;

// One record of a folder listing.
struct FoundFile {
  uint32_t attributes = 0;     // FOUND_FOLDER for a folder, else 0
  uint64_t lastWriteTime = 0;  // 100-nanosecond units since 1601-01-01 UTC
  uint64_t size = 0;           // bytes; 0 for a folder
  std::string name;            // the item's name within its folder

  bool IsFolder() const { return (attributes & FOUND_FOLDER) != 0; }
};

// The file time of a moment that file times cannot express. File times run
// from 1601-01-01 (0) to INT64_MAX ticks (in the year 30828), as on the
// system the library comes from; every value above that range marks a
// moment outside it.
inline constexpr uint64_t FILE_TIME_INVALID = UINT64_MAX;

// Seconds since 1970-01-01 UTC for a record's file time (negative before
// 1970); exact for every 64-bit value.
int64_t UnixTimeFromFileTime(uint64_t fileTime);
// The file time of a moment given in seconds and nanoseconds since 1970;
// FILE_TIME_INVALID for moments before 1601 or past the range of file times
// and for nanoseconds outside 0 to 999,999,999.
uint64_t FileTimeFromUnixTime(int64_t seconds, int64_t nanoseconds);
