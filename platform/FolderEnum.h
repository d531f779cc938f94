// Folder enumeration: the records of one folder, as the walk sees them.
//
// A listing holds only folders and regular files, sorted by name (ASCII
// letters compared without case, ties broken by the raw bytes), so every walk
// of the same tree sees the same order. A symbolic link to a regular file is
// listed as that file; links to folders, dangling links, FIFOs, sockets and
// devices are left out, so a walk can never loop or block. Names that contain
// "\" cannot be expressed as library paths and are left out too.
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

// Fills `records` with the items of the folder at `libraryPath` ("\" form,
// no trailing separator), sorted as described above; "." and ".." are not
// listed. False, with `records` empty, when the folder cannot be opened.
bool ListFolder(const char* libraryPath, std::vector<FoundFile>& records);

// Seconds since 1970-01-01 UTC for a record's file time (negative before
// 1970).
int64_t UnixTimeFromFileTime(uint64_t fileTime);
// The file time of a moment given in seconds and nanoseconds since 1970;
// 0 for moments before 1601.
uint64_t FileTimeFromUnixTime(int64_t seconds, int64_t nanoseconds);
