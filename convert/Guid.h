// GUIDs in their usual braced text form,
// "{00000000-0000-0000-C000-000000000046}".
#pragma once

#include <cstdint>

#include "string/LibString.h"

// A GUID record: the four fields in their in-memory order.
struct GuidRecord {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
static_assert(sizeof(GuidRecord) == 16, "a GUID record is 16 bytes");

// The GUID as 38 characters: braces, upper-case hex, groups of 8-4-4-4-12.
// Never fails.
LibString FormatGuid(GuidRecord guid);
