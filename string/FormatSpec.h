// One conversion specification of a printf-style format, and its parser.
//
// The writer reads every conversion through ParseFormatSpec and takes
// its argument by FormatArgumentOf, and the length estimate is counted on
// that same walk, so the estimate and the output always agree on where each
// argument is and what it is.
#pragma once

#include <cstdarg>
#include <cstdint>

// The size prefix of a conversion. Only one is recognised.
enum class FormatPrefix : uint8_t { kNone, kInt64, kNarrow, kWide };

// What a conversion takes from the argument list.
enum class FormatArgument {
  kNothing,     // %% , unknown conversions, text or character with I64
  kInt,         // c C d i o u x X, and every * width or precision
  kInt64,       // d i o u x X with I64
  kDouble,      // e E f g G
  kNarrowText,  // s, hs, hS
  kWideText,    // S, ls, lS: 16-bit units
  kPointer,     // p n
};

// A parsed conversion. `conversion` is the character that ends it, or
// '\0' when the format ended inside it. Small enough to be
// passed around in registers.
struct FormatSpec {
  int width = 0;           // may be negative when given through *
  int precision = 0;       // 0 when none given; may be negative through *
  int alternateCount = 0;  // how many # flags
  FormatPrefix prefix = FormatPrefix::kNone;
  char conversion = '\0';
  bool hasPrecision : 1 = false;
  bool leftAlign : 1 = false;  // -
  bool plusSign : 1 = false;   // +
  bool spaceSign : 1 = false;  // space
  bool zeroPad : 1 = false;    // 0
};
static_assert(sizeof(FormatSpec) <= 16);

// The argument list of one pass over a format; each pass walks its own copy.
class FormatArgs {
 public:
  explicit FormatArgs(va_list args) { va_copy(list_, args); }
  ~FormatArgs() { va_end(list_); }
  FormatArgs(const FormatArgs&) = delete;
  FormatArgs& operator=(const FormatArgs&) = delete;

  int NextInt() { return va_arg(list_, int); }
  int64_t NextInt64() { return va_arg(list_, long long); }
  double NextDouble() { return va_arg(list_, double); }
  const void* NextPointer() { return va_arg(list_, const void*); }

 private:
  va_list list_;
};

// One argument as taken from the list for a conversion: the member that
// its FormatArgument names (nothing for kNothing).
union FormatValue {
  int i;          // kInt
  int64_t i64;    // kInt64
  double d;       // kDouble
  const void* p;  // kNarrowText, kWideText, kPointer
};

// Takes the argument of kind `argument` from `args`.
inline FormatValue TakeFormatArgument(FormatArgument argument,
                                      FormatArgs& args) {
  FormatValue value{};
  switch (argument) {
    case FormatArgument::kNothing:
      break;
    case FormatArgument::kInt:
      value.i = args.NextInt();
      break;
    case FormatArgument::kInt64:
      value.i64 = args.NextInt64();
      break;
    case FormatArgument::kDouble:
      value.d = args.NextDouble();
      break;
    case FormatArgument::kNarrowText:
    case FormatArgument::kWideText:
    case FormatArgument::kPointer:
      value.p = args.NextPointer();
      break;
  }
  return value;
}

// Parses the conversion that starts right after a '%' (which must not be
// followed by another '%' or the end of the format), taking every * width or
// precision from `args`. Leaves `cursor` on the conversion character, which
// is for the caller to consume (the terminator when the format ended early).
FormatSpec ParseFormatSpec(const char*& cursor, FormatArgs& args);

// The kind of argument the conversion of `spec` takes.
FormatArgument FormatArgumentOf(const FormatSpec& spec);
