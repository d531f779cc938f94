// Cell texts of a file row, from the folder record's time and size.
#include "catalogue/FileRowText.h"

#include <cstring>

#include "platform/FolderEnum.h"
#include "platform/LocalTime.h"

namespace {
// The years a four-digit date shows; file times start in 1601.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 9999;

// Writes `value` (0 or more) in at least `width` digits, zero-padded.
char* WritePadded(char* at, int value, int width) {
  char digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count < width) digits[count++] = '0';
  while (count > 0) *at++ = digits[--count];
  return at;
}

// The "dd.mm.yyyy" text of the local date of `unixSeconds` into `text` (at
// least 11 bytes); its length, 0 when it has none.
int WriteLocalDate(int64_t unixSeconds, char* text) {
  std::tm local{};
  if (!LocalCalendar(unixSeconds, local)) return 0;
  const int year = local.tm_year + 1900;
  if (year < kFirstYear || year > kLastYear) return 0;
  char* at = WritePadded(text, local.tm_mday, 2);
  *at++ = '.';
  at = WritePadded(at, local.tm_mon + 1, 2);
  *at++ = '.';
  at = WritePadded(at, year, 4);
  return static_cast<int>(at - text);
}

bool InFileTimeRange(uint64_t fileTime) {
  return fileTime <= static_cast<uint64_t>(INT64_MAX);
}

}  // namespace

std::string FormatWriteDate(uint64_t fileTime) {
  if (!InFileTimeRange(fileTime)) return std::string();
  char text[32];
  const int length = WriteLocalDate(UnixTimeFromFileTime(fileTime), text);
  return std::string(text, length);
}

std::string_view WriteDateTexts::Of(uint64_t fileTime) {
  if (!InFileTimeRange(fileTime)) return {};
  const int64_t second = UnixTimeFromFileTime(fileTime);
  Slot& slot = m_slots[static_cast<uint64_t>(second) % kSlots];
  if (!slot.used || slot.second != second) {
    char text[32];
    const int length = WriteLocalDate(second, text);
    if (length > static_cast<int>(sizeof slot.text)) {
      m_wide.assign(text, length);  // cannot happen for dd.mm.yyyy
      return m_wide;
    }
    std::memcpy(slot.text, text, length);
    slot.length = static_cast<uint8_t>(length);
    slot.second = second;
    slot.used = true;
  }
  return std::string_view(slot.text, slot.length);
}

int WriteFileSize(uint64_t size, char* text) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + size % 10);
    size /= 10;
  } while (size > 0);
  for (int i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
  return count;
}

std::string FormatFileSize(uint64_t size) {
  char text[20];
  return std::string(text, WriteFileSize(size, text));
}
