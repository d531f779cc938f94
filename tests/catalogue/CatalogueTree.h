// The shared small include tree (tests/support/LibraryLayout.h) in a
// temporary folder, for the catalogue's tests, on Linux and on Windows.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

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
    const auto moment = std::chrono::system_clock::from_time_t(mktime(&local));
    std::error_code error;
    std::filesystem::last_write_time(
        Path(relative), std::chrono::file_clock::from_sys(moment), error);
    ASSERT_FALSE(error) << relative << ": " << error.message();
  }
};
