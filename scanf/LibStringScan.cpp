// Formatted scanning of a LibString's own text.
#include <cstdarg>

#include "string/LibString.h"
#include "scanf/ScanText.h"

int LibString::ScanV(const char* format, va_list args) const {
  return ScanText(m_pszText, format, args);
}

int LibString::Scan(const char* format, ...) const {
  va_list args;
  va_start(args, format);
  const int result = ScanV(format, args);
  va_end(args);
  return result;
}

int LibString::Scan(ResourceId formatId, ...) const {
  LibString format;
  // A load result of 0 ends the call with 0 before any argument is taken, so the caller cannot
  // tell it from a scan that assigned no field.
  if (format.LoadFromResource(formatId) == 0) return 0;
  va_list args;
  va_start(args, formatId);
  const int result = ScanV(format.GetText(), args);
  va_end(args);
  return result;
}
