// The directive parser of the formatted scanner and the pre-pass that sizes
// its working copy.
#include "scanf/ScanDirective.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "charset/AsciiCase.h"
#include "charset/CharClass.h"
#include "charset/DecimalDigits.h"
#include "scanf/CharBitSet.h"

namespace {

void ReadModifier(const char** cursor, Directive* directive) {
  const char* text = *cursor;
  switch (*text) {
    case 'I':
      if (text[1] == '6' && text[2] == '4') {
        directive->is64 = true;
        text += 2;
      }
      break;
    case 'l':
    case 'L':
      directive->size = ScanSize::kLong;
      directive->wide = true;
      break;
    case 'h':
      directive->size = ScanSize::kShort;
      break;
    case 'f':
      ++text;
      directive->literalFlags = ReadDecimalInt(&text) & 7;
      *cursor = text;
      return;
    default:
      return;
  }
  *cursor = text + 1;
}

size_t SaturatingMul(size_t a, size_t b) {
  return b != 0 && a > SIZE_MAX / b ? SIZE_MAX : a * b;
}

}  // namespace

const char* ParseDirective(const char* text, Directive* directive) {
  *directive = Directive{};
  if (*text == '*') {
    directive->suppressed = true;
    ++text;
  }
  if (HasAnyClass(*text, CLASS_DEC)) {
    directive->hasWidth = true;
    directive->width = ReadDecimalInt(&text);
  }
  if (*text == '.') {
    ++text;
    directive->hasPrecision = true;
    directive->precision = ReadDecimalInt(&text);
  }
  ReadModifier(&text, directive);
  if (*text == '\0') return nullptr;
  directive->written = *text;
  directive->conversion =
      static_cast<char>(FoldAscii(static_cast<unsigned char>(*text)));
  return text;
}

bool IsFieldConversion(char conversion) {
  switch (conversion) {
    case 'b':
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'e':
    case 'f':
    case 'c':
    case 's':
    case '[':
    case 'n':
      return true;
    default:
      return false;
  }
}

size_t WorkingCopyCapacity(const char* format, size_t length) {
  size_t precisions = 0;
  // Without a '.' no directive has a precision: the walk can be spared.
  const bool hasPrecisions = std::memchr(format, '.', length) != nullptr;
  const char* text = hasPrecisions ? std::strchr(format, '%') : nullptr;
  while (text != nullptr) {
    Directive directive;
    const char* conversion = ParseDirective(text + 1, &directive);
    if (conversion == nullptr) break;
    const char kind = directive.conversion;
    if ((kind == 'c' || kind == 's' || kind == '[') && directive.hasPrecision) {
      precisions += static_cast<size_t>(directive.precision);
    }
    const char* next = conversion + 1;
    if (kind == '[') {
      const int exprLength = BracketExprLength(conversion);
      if (exprLength == 0) break;  // the scan ends at this directive
      next = conversion + exprLength;
    }
    text = std::strchr(next, '%');
  }
  const size_t scaled = SaturatingMul(SaturatingMul(1 + precisions, 2), length);
  return scaled > SIZE_MAX - 260 ? SIZE_MAX : scaled + 260;
}
