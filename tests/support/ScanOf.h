// Test helper: ScanText with its destinations given as trailing arguments.
#pragma once

#include <cstdarg>

#include "scanf/ScanText.h"

inline int ScanOf(const char* text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = ScanText(text, format, args);
  va_end(args);
  return result;
}
