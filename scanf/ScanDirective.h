// The directive grammar of the formatted scanner:
//   '%' ['*'] [width] ['.' precision] [modifier] conversion
// with the modifiers "I64", 'I', 'l', 'L', 'h' and 'f' followed by optional
// literal-flag digits. One parser serves the scan and the pre-pass that sizes
// the working copy of the format, so the two always agree.
#pragma once

#include <cstddef>

#include "scanf/ScanReader.h"

// Literal flags of the 'f' modifier (the options of ReadLiteral for %s).
inline constexpr int kLiteralMacros = 1;
inline constexpr int kLiteralEscapes = 2;
inline constexpr int kLiteralJoin = 4;

struct Directive {
  bool suppressed = false;  // '*': no destination, nothing stored
  bool hasWidth = false;
  int width = 0;
  bool hasPrecision = false;
  int precision = 0;
  ScanSize size = ScanSize::kDefault;
  bool is64 = false;     // "I64"
  bool wide = false;     // 'l' or 'L': 16-bit characters for c, s and [
  int literalFlags = 0;  // low three bits of the 'f' modifier's number
  char written = 0;      // the conversion character as written
  char conversion = 0;   // the same, Latin letters folded to lower case
};

// Parses the directive whose '%' stands just before `text`; returns the
// position of its conversion character, or null when the format ends before
// one (a lone "%" or "%f" at the end).
const char* ParseDirective(const char* text, Directive* directive);

// Whether the folded conversion reads or counts a field; any other character
// is a literal that must match the input.
bool IsFieldConversion(char conversion);
