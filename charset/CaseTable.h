// One-character case mapping of code page 1251: Latin A-Z and the Cyrillic
// letters of that code page (Russian, Ukrainian, Belarusian, Serbian and
// Macedonian). Bytes that are not letters with a case partner map to
// themselves.
#pragma once

#include <array>

// The two tables, byte to partner (the byte itself when it has none), for
// loops that map many bytes.
extern const std::array<unsigned char, 256> kUpperCase1251;
extern const std::array<unsigned char, 256> kLowerCase1251;

// The upper-case partner of a code-page-1251 byte; the byte itself when none.
inline unsigned char ToUpper1251(unsigned char ch) {
  return kUpperCase1251[ch];
}
// The lower-case partner of a code-page-1251 byte; the byte itself when none.
inline unsigned char ToLower1251(unsigned char ch) {
  return kLowerCase1251[ch];
}
