// Parser of one printf-style conversion specification (see FormatSpec.h).
#include "string/FormatSpec.h"

#include "charset/DecimalDigits.h"

namespace {

// Flags, with * among them: a * takes its int argument as the width.
const char* ParseFlags(const char* cursor, FormatArgs& args, FormatSpec& spec) {
  for (;; ++cursor) {
    switch (*cursor) {
      case '#':
        ++spec.alternateCount;
        break;
      case '*':
        spec.width = args.NextInt();
        break;
      case '-':
        spec.leftAlign = true;
        break;
      case '+':
        spec.plusSign = true;
        break;
      case '0':
        spec.zeroPad = true;
        break;
      case ' ':
        spec.spaceSign = true;
        break;
      default:
        return cursor;
    }
  }
}

const char* ParsePrecision(const char* cursor, FormatArgs& args,
                           FormatSpec& spec) {
  if (*cursor != '.') return cursor;
  ++cursor;
  spec.hasPrecision = true;
  if (*cursor == '*') {
    spec.precision = args.NextInt();
    return cursor + 1;
  }
  spec.precision = ReadDecimalInt(&cursor);
  return cursor;
}

const char* ParsePrefix(const char* cursor, FormatSpec& spec) {
  if (cursor[0] == 'I' && cursor[1] == '6' && cursor[2] == '4') {
    spec.prefix = FormatPrefix::kInt64;
    return cursor + 3;
  }
  switch (*cursor) {
    case 'h':
      spec.prefix = FormatPrefix::kNarrow;
      return cursor + 1;
    case 'l':
      spec.prefix = FormatPrefix::kWide;
      return cursor + 1;
    case 'F':
    case 'N':
    case 'L':
      return cursor + 1;  // no effect here
    default:
      return cursor;
  }
}

FormatArgument TextArgument(const FormatSpec& spec, bool wideByDefault) {
  switch (spec.prefix) {
    case FormatPrefix::kInt64:
      return FormatArgument::kNothing;
    case FormatPrefix::kNarrow:
      return FormatArgument::kNarrowText;
    case FormatPrefix::kWide:
      return FormatArgument::kWideText;
    case FormatPrefix::kNone:
      break;
  }
  return wideByDefault ? FormatArgument::kWideText
                       : FormatArgument::kNarrowText;
}

// Conversion characters that neither start a flag, a width, a precision or
// a size prefix: a conversion made of one of them alone has nothing more to
// read, the common case.
bool IsBareConversion(char ch) {
  switch (ch) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
    case 's':
    case 'c':
    case 'f':
    case 'e':
    case 'g':
    case 'p':
      return true;
    default:
      return false;
  }
}

}  // namespace

FormatSpec ParseFormatSpec(const char*& cursor, FormatArgs& args) {
  FormatSpec spec;
  if (IsBareConversion(*cursor)) {
    spec.conversion = *cursor;
    return spec;
  }
  const char* p = ParseFlags(cursor, args, spec);
  // Digits are read as the width only while the width is still 0: after a *
  // that gave a non-zero width they are not read, and the first of them ends
  // the conversion as its conversion character (which takes no argument
  // and is written as it is); after a * that gave 0 they set the width.
  if (spec.width == 0) spec.width = ReadDecimalInt(&p);
  p = ParsePrecision(p, args, spec);
  p = ParsePrefix(p, spec);
  spec.conversion = *p;
  cursor = p;
  return spec;
}

FormatArgument FormatArgumentOf(const FormatSpec& spec) {
  const bool int64 = spec.prefix == FormatPrefix::kInt64;
  switch (spec.conversion) {
    case 'c':
    case 'C':
      return int64 ? FormatArgument::kNothing : FormatArgument::kInt;
    case 's':
      return TextArgument(spec, false);
    case 'S':
      return TextArgument(spec, true);
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      return int64 ? FormatArgument::kInt64 : FormatArgument::kInt;
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G':
      return FormatArgument::kDouble;
    case 'p':
    case 'n':
      return FormatArgument::kPointer;
    default:
      return FormatArgument::kNothing;
  }
}
