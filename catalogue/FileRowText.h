// The Writed and Size cells of a file row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The local date of a file time (100-ns units since 1601 UTC) as "%d.%m.%Y",
// using the time-zone rules in force on that date. Empty when the date
// cannot be shown in that form: the file time lies outside the range of
// file times (FILE_TIME_INVALID included), the local date falls before the
// year 1601 or after 9999, or the system cannot convert the moment. The
// local time zone is the platform layer's (TZ on both systems).
std::string FormatWriteDate(uint64_t fileTime);

// FormatWriteDate for the many files of one scan. The date depends only on
// the file time's whole second (and the time zone, which a scan takes as
// fixed), and the files of a tree share few seconds (a tree written in one
// go, a release unpacked at once), so each second's text is converted once
// and then remembered in a small table. Only the same second is reused:
// a day can hold a clock change, so a neighbouring second may fall on
// another date.
class WriteDateTexts {
 public:
  // The text of `fileTime`; valid until the next call.
  std::string_view Of(uint64_t fileTime);

 private:
  struct Slot {
    int64_t second = 0;
    bool used = false;
    uint8_t length = 0;
    char text[11] = {};
  };
  static constexpr int kSlots = 64;
  Slot m_slots[kSlots];
  std::string m_wide;  // a text longer than a slot holds (never expected)
};

// The whole size in decimal ("3000000000" for 3,000,000,000 bytes).
std::string FormatFileSize(uint64_t size);
// The same digits written into `text` (at least 20 bytes); returns their
// count.
int WriteFileSize(uint64_t size, char* text);
