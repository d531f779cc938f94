// The shared small include tree (tests/support/LibraryLayout.h) in a
// temporary folder, for the catalogue's tests.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "tests/support/LibraryLayout.h"
#include "tests/support/TempTree.h"

class CatalogueTree : public TempTree {
 public:
  CatalogueTree() {
    for (const LibraryFile& file : LibraryLayout()) {
      AddFile(file.path, file.content);
      if (file.year) SetWriteDay(file.path, file.year, file.month, file.day);
    }
  }

  // Marks `relative` as last written at noon local time of the given day.
  void SetWriteDay(const std::string& relative, int year, int month, int day) {
    struct tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    const struct timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
    utimensat(AT_FDCWD, Path(relative).c_str(), times, 0);
  }
};
