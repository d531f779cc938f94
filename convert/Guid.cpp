// GUID records as braced upper-case hexadecimal text.
#include "convert/Guid.h"

#include <cstdio>

LibString FormatGuid(GuidRecord guid) {
  char text[40];
  const uint8_t* tail = guid.Data4;
  std::snprintf(
      text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
      static_cast<unsigned>(guid.Data1), static_cast<unsigned>(guid.Data2),
      static_cast<unsigned>(guid.Data3), tail[0], tail[1], tail[2], tail[3],
      tail[4], tail[5], tail[6], tail[7]);
  return LibString(text);
}
