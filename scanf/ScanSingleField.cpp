// The formatted scanner's entry and its short way for a format of one directive: a number
// or a plain bracket expression with nothing before or after it, the most
// common call. It reads the field with the engine's own field readers and
// gives the engine's result, without setting up the engine's working copy,
// work area and directive loop. A bare integer or double field over a
// plain number goes shorter still: no directive is parsed and no reader
// counts are kept.
#include <cstdarg>
#include <cstring>

#include "charset/CharClass.h"
#include "scanf/CharBitSet.h"
#include "scanf/FloatField.h"
#include "scanf/IntField.h"
#include "scanf/ScanEngine.h"
#include "scanf/ScanText.h"

namespace {

// The field conversions that read a number: all but c, s, [ and n.
bool IsNumberConversion(char conversion) {
  return IsFieldConversion(conversion) &&
         std::strchr("cs[n", conversion) == nullptr;
}

// A plain bracket field: no precision (no repetition), no wide characters,
// no complement skip; `set` is built, `length` is the expression's.
bool IsPlainBracket(const Directive& directive, const char* conversion,
                    CharBitSet* set, int* length) {
  if (directive.conversion != '[' || directive.wide || conversion[1] == '~')
    return false;
  *length = BracketExprLength(conversion);
  return *length != 0 && conversion[*length] == '\0' &&
         set->ParsePlain(conversion, static_cast<size_t>(*length), false);
}

// The field of a bracket directive: always assigned, even when empty.
int ReadSetField(ScanReader& in, const CharBitSet& set, ScanField& field) {
  char* out = static_cast<char*>(field.destination);
  const int taken = TakeSetRun(set, in, field);
  // The destination may overlap the text being scanned.
  std::memmove(out, in.cursor - taken, static_cast<size_t>(taken));
  out[taken] = '\0';
  return 1;
}

// The commonest formats of all, one bare conversion with nothing to parse
// but its letter: an integer ("%d", "%u", "%x", "%o") or a double ("%lf",
// "%le", "%e").
enum class BareField { kNone, kInteger, kDouble };

BareField BareFieldOf(const char* format) {
  switch (format[1]) {
    case 'd':
    case 'u':
    case 'x':
    case 'o':
      return format[2] == '\0' ? BareField::kInteger : BareField::kNone;
    case 'e':
      return format[2] == '\0' ? BareField::kDouble : BareField::kNone;
    case 'l':
      return (format[2] == 'f' || format[2] == 'e') && format[3] == '\0'
                 ? BareField::kDouble
                 : BareField::kNone;
    default:
      return BareField::kNone;
  }
}

// The destination of a one-directive format: the first argument, taken
// from a copy of the list, so that the engine can still take it when the
// short way declines.
inline void* FirstDestination(va_list args) {
  va_list copy;
  va_copy(copy, args);
  void* const destination = va_arg(copy, void*);
  va_end(copy);
  return destination;
}

// Scans a bare field the short way; false when its text needs the field's
// full reading.
bool ScanBareField(const char* text, const char* format, BareField bare,
                   va_list args) {
  void* const destination = FirstDestination(args);
  if (text == nullptr) text = "";
  return bare == BareField::kInteger
             ? ScanBareIntField(text, format[1], destination)
             : ScanBareDoubleField(text, destination);
}

// The field of a one-directive format, `set` built for a bracket; false for
// a format the short way does not take.
bool ParseSingleField(const char* format, ScanField* field, CharBitSet* set,
                      bool* number) {
  Directive directive;
  const char* conversion = ParseDirective(format + 1, &directive);
  if (conversion == nullptr || directive.suppressed ||
      directive.hasPrecision || (directive.hasWidth && directive.width == 0))
    return false;
  int bracketLength = 0;
  *number = IsNumberConversion(directive.conversion) && conversion[1] == '\0';
  if (!*number && !IsPlainBracket(directive, conversion, set, &bracketLength))
    return false;
  *field = FieldOf(directive);
  return true;
}

// A one-directive format that is not a bare field over a plain number,
// kept out of ScanSingleField so that the bare fields pay nothing for its
// frame (the field, the set, the work area).
[[gnu::noinline]] bool ScanParsedField(const char* text, const char* format,
                                       va_list args, int* result) {
  ScanField field;
  CharBitSet set;
  bool number = false;
  if (!ParseSingleField(format, &field, &set, &number)) return false;

  field.destination = FirstDestination(args);
  ScanReader in{text != nullptr ? text : ""};
  in.SkipWhile(CLASS_SPACE);
  in.Read();
  if (!number) {
    in.Unread();
    *result = ReadSetField(in, set, field);
    return true;
  }
  char work[kFloatTextSize];
  const bool converted = field.conversion == 'e' || field.conversion == 'f'
                             ? ScanFloatField(in, field, work)
                             : ScanIntField(in, field);
  // A field without digits ends the scan with nothing done: -1 when the
  // text had ended, else 0.
  *result = converted ? 1 : in.LastEndsText() ? -1 : 0;
  return true;
}

// The short way's decision, inlined into both entries: a bare field
// first, then any other one-directive format.
[[gnu::always_inline]] inline bool ShortWay(const char* text,
                                            const char* format, va_list args,
                                            int* result) {
  if (format == nullptr || format[0] != '%') return false;
  if (const BareField bare = BareFieldOf(format);
      bare != BareField::kNone && ScanBareField(text, format, bare, args)) {
    *result = 1;
    return true;
  }
  return ScanParsedField(text, format, args, result);
}

}  // namespace

bool ScanSingleField(const char* text, const char* format, va_list args,
                     int* result) {
  return ShortWay(text, format, args, result);
}

// The scanner's entry: the short way for a one-directive format, and the
// engine for everything else.
int ScanText(const char* text, const char* format, va_list args) {
  int result = 0;
  if (ShortWay(text, format, args, &result)) return result;
  return ScanWithEngine(text, format, args);
}
