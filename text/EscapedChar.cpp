// One character that may be a backslash escape, as literals and bracket
// expressions of the scanner write it.

#include <cstdlib>

#include "charset/CharClass.h"
#include "text/Literal.h"

namespace {

// Converts the digits at *cursor in `base` the way strtoul does, taking every
// digit of that base, and keeps the low 8 bits of the number.
int ReadEscapedNumber(const char** cursor, int base) {
  char* end = nullptr;
  unsigned long number = std::strtoul(*cursor, &end, base);
  *cursor = end;
  return static_cast<int>(number & 0xFF);
}

// The value of a one-letter escape, or -1 when the letter names none.
int NamedEscapeValue(char letter) {
  // clang-format off
  switch (letter) {
    case 'a': return 7;
    case 'b': return 8;
    case 't': return 9;
    case 'n': return 10;
    case 'v': return 11;
    case 'f': return 12;
    case 'r': return 13;
    case 's': return 32;
    default: return -1;
  }
  // clang-format on
}

}  // namespace

int ReadEscapedChar(const char** cursor) {
  const char* p = *cursor;
  if (*p == '\0') return 0;
  char first = *p++;
  if (first != '\\') {
    *cursor = p;
    return static_cast<signed char>(first);
  }
  char letter = *p;
  if (letter == '\0') {  // a trailing backslash: stop on the terminator
    *cursor = p;
    return 0;
  }
  ++p;
  int result = NamedEscapeValue(letter);
  unsigned char follower = static_cast<unsigned char>(*p);
  if (result >= 0) {
    *cursor = p;
    return result;
  }
  if (letter == '0') {
    --p;  // the octal number starts at this 0
    result = ReadEscapedNumber(&p, 8);
  } else if (letter >= '1' && letter <= '9') {
    --p;
    result = ReadEscapedNumber(&p, 10);
  } else if (letter == 'x' && PassesClassMask(follower, CLASS_HEX)) {
    result = ReadEscapedNumber(&p, 16);
  } else if (letter == 'c' && follower >= 0x41 && follower <= 0x60) {
    result = follower - 0x41;  // \cA is 0, \c` is 31
    ++p;
  } else {
    result = static_cast<signed char>(letter);
  }
  *cursor = p;
  return result;
}
