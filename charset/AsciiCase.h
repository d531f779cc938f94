// ASCII-only case folding and comparison: A-Z read as a-z, every other byte
// (Cyrillic letters of code page 1251 included) compared as it is. This is
// the C run-time's _stricmp rule that file names, extensions, macro names
// and the list's text columns are compared by. One copy for the whole
// product, so that they cannot drift apart.
#pragma once

#include <cstddef>
#include <string_view>

// The byte with A-Z mapped to a-z; every other byte unchanged.
constexpr unsigned char FoldAscii(unsigned char ch) {
  return (ch >= 'A' && ch <= 'Z') ? static_cast<unsigned char>(ch + ('a' - 'A'))
                                  : ch;
}

// Negative, 0 or positive as `left` sorts before, equal to or after `right`
// with ASCII letters folded; unsigned bytes; a prefix sorts first. Null
// counts as "".
int CompareNoCaseAscii(const char* left, const char* right);
// The same for texts with lengths (embedded NULs compare as bytes).
int CompareNoCaseAscii(std::string_view left, std::string_view right);
// True when the two texts are equal with ASCII letters folded.
bool EqualNoCaseAscii(std::string_view left, std::string_view right);
// The order of folder listings: true when `left` sorts before `right` with
// ASCII letters folded, and, between texts equal that way, by their raw
// unsigned bytes ("a" < "B" < "b").
bool NameSortsBefore(std::string_view left, std::string_view right);
