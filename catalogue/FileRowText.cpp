// Cell texts of a file row, from the folder record's time and size.
#include "catalogue/FileRowText.h"

#include <cinttypes>
#include <cstdio>

#include "platform/FolderEnum.h"
#include "platform/LocalTime.h"

namespace {
// The years a four-digit date shows; file times start in 1601.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 9999;
}  // namespace

std::string FormatWriteDate(uint64_t fileTime) {
  if (fileTime > static_cast<uint64_t>(INT64_MAX)) return std::string();
  std::tm local{};
  if (!LocalCalendar(UnixTimeFromFileTime(fileTime), local)) {
    return std::string();
  }
  const int year = local.tm_year + 1900;
  if (year < kFirstYear || year > kLastYear) return std::string();
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday,
                local.tm_mon + 1, year);
  return text;
}

std::string FormatFileSize(uint64_t size) {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRIu64, size);
  return text;
}
