// The file extensions that make a file a library file, and the
// case-insensitive table match that checks them.
#pragma once

// Number of entries of LibraryExtensions.
inline constexpr int LIBRARY_EXTENSION_COUNT = 8;

// ".h", ".cpp", ".c", ".clw", ".dsp", ".dsw", ".rc", ".lib", in search order.
extern const char* const LibraryExtensions[LIBRARY_EXTENSION_COUNT];

// True when `text` equals one of table[0] .. table[count - 1] with ASCII
// letters compared without case; false when none does or `text` is null.
// Null table entries never match.
bool MatchAnyNoCase(const char* text, const char* const* table, int count);

// True when `extension` (dot included) is one of LibraryExtensions, in any
// letter case; false otherwise.
bool IsLibraryExtension(const char* extension);
// True when the file name `name` ends in one of the library extensions (its
// last dot on, in any letter case); false for a null name.
bool HasLibraryExtension(const char* name);
