// The library file extensions and the case-insensitive table match.
#include "walk/LibraryExtensions.h"

#include <cstring>

#include "charset/AsciiCase.h"

// Tells library files by their extension: the name is cut at its last dot and the rest looked up
// in this table without regard to case.
const char* const LibraryExtensions[LIBRARY_EXTENSION_COUNT] = {
    ".h", ".cpp", ".c", ".clw", ".dsp", ".dsw", ".rc", ".lib"};

bool MatchAnyNoCase(const char* text, const char* const* table, int count) {
  if (!text || !table) return false;
  for (int i = 0; i < count; ++i) {
    if (table[i] && CompareNoCaseAscii(text, table[i]) == 0) return true;
  }
  return false;
}

bool IsLibraryExtension(const char* extension) {
  return MatchAnyNoCase(extension, LibraryExtensions, LIBRARY_EXTENSION_COUNT);
}

bool HasLibraryExtension(const char* name) {
  // "a.b.H" gives ".H", which matches ".h"; a name without a dot gives null, hence false.
  const char* dot = name ? std::strrchr(name, '.') : nullptr;
  return dot != nullptr && IsLibraryExtension(dot);
}
