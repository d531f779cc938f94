// The directive parser of the formatted scanner.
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
        // Leaves text on the '4' for the shared step after the switch; an 'I' without "64" is
        // skipped alone and is64 stays false.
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
      // Only the low three bits count: "%f10s" gives 10 & 7 = 2, escapes alone. The cursor is set
      // here because the shared step below would drop the conversion character.
      directive->literalFlags = ReadDecimalInt(&text) & 7;
      *cursor = text;
      return;
    default:
      return;
  }
  *cursor = text + 1;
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
  // At most one modifier is taken, so in "%lf" the 'l' goes and 'f' is left as the conversion; 'F'
  // is no modifier and folds to 'f' below.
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
    // '%' lands here too, so "%%" matches a percent sign in the input.
    default:
      return false;
  }
}
