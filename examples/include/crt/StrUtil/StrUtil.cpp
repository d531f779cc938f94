// StrUtil.cpp - implementation of the library string.
#include "StrUtil.h"

// The source carries the same key as its header.
static const char* s_version = VERSION_STRUTIL;

int SafeLength(const char* text) {
  int n = 0;
  if (text) while (text[n]) ++n;
  return n;
}
