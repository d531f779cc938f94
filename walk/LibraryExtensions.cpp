// The library file extensions and the case-insensitive table match.
#include "walk/LibraryExtensions.h"

const char* const LibraryExtensions[LIBRARY_EXTENSION_COUNT] = {
    ".h", ".cpp", ".c", ".clw", ".dsp", ".dsw", ".rc", ".lib"};

namespace {
char LowerAscii(char ch) {
  return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool EqualNoCase(const char* left, const char* right) {
  for (; *left && *right; ++left, ++right) {
    if (LowerAscii(*left) != LowerAscii(*right)) return false;
  }
  return *left == *right;
}
}  // namespace

bool MatchAnyNoCase(const char* text, const char* const* table, int count) {
  if (!text || !table) return false;
  for (int i = 0; i < count; ++i) {
    if (table[i] && EqualNoCase(text, table[i])) return true;
  }
  return false;
}

bool IsLibraryExtension(const char* extension) {
  return MatchAnyNoCase(extension, LibraryExtensions, LIBRARY_EXTENSION_COUNT);
}
