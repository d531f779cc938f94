// The fixed allowances of the length estimate (see FormatEstimate.h).
#include "string/FormatEstimate.h"

#include <algorithm>
#include <cstring>

namespace {

// Characters and texts: the precision cuts the item, the width raises it.
int64_t FitTextItem(const FormatSpec& spec, int64_t item) {
  // A precision of 0 cuts nothing here, and the width is applied last, so it wins: a text of 6
  // with precision 3 and width 10 is cut to 3, then raised to 10.
  if (spec.precision != 0) item = std::min<int64_t>(item, spec.precision);
  return std::max<int64_t>(item, spec.width);
}

// Counts 16-bit units up to the terminator, so a surrogate pair counts as two.
int64_t WideLength(const char16_t* text) {
  int64_t length = 0;
  while (text[length] != u'\0') ++length;
  return length;
}

int64_t TextItem(const FormatSpec& spec, const void* text, bool wide) {
  int64_t length = 6;  // "(null)"
  if (text != nullptr) {
    length =
        wide
            ? WideLength(static_cast<const char16_t*>(text))
            : static_cast<int64_t>(std::strlen(static_cast<const char*>(text)));
  }
  // An empty text still counts as 1 before the precision and width are applied.
  return FitTextItem(spec, std::max<int64_t>(length, 1));
}

}  // namespace

int64_t EstimateNarrowTextItem(const FormatSpec& spec, int64_t length) {
  return FitTextItem(spec, std::max<int64_t>(length, 1));
}

int64_t EstimateItem(const FormatSpec& spec, FormatArgument argument,
                     const FormatValue& value) {
  // Widened before the addition, so that a large width plus a large precision cannot overflow an
  // int.
  const int64_t widthAndPrecision = int64_t{spec.width} + spec.precision;
  switch (argument) {
    case FormatArgument::kNothing:
      return 0;
    case FormatArgument::kInt:
      if (spec.conversion == 'c' || spec.conversion == 'C') {
        return FitTextItem(spec, 2);
      }
      return std::max<int64_t>(32, widthAndPrecision);
    case FormatArgument::kInt64:
      return std::max<int64_t>(32, widthAndPrecision);
    case FormatArgument::kDouble:
      // %E gets no room of its own; Format enlarges the block for it.
      if (spec.conversion == 'E') return 0;
      if (spec.conversion == 'f')
        return std::max<int64_t>(128, 312 + int64_t{spec.precision});
      return std::max<int64_t>(128, widthAndPrecision);
    case FormatArgument::kNarrowText:
      return TextItem(spec, value.p, false);
    case FormatArgument::kWideText:
      return TextItem(spec, value.p, true);
    case FormatArgument::kPointer:
      return spec.conversion == 'p' ? std::max<int64_t>(32, widthAndPrecision)
                                    : 0;
  }
  return 0;
}

// Adds up plain runs and conversions in one walk: "ab%5d%%" gives 2 for "ab", 32 for the integer,
// 1 for its d and 1 for %%, 36 in all.
int64_t EstimateFormatted(const char* format, va_list argList) {
  if (format == nullptr) return 0;
  FormatArgs args(argList);
  int64_t estimate = 0;
  const char* cursor = format;
  for (;;) {
    const char* percent = std::strchr(cursor, '%');
    if (percent == nullptr) {
      return estimate + static_cast<int64_t>(std::strlen(cursor));
    }
    estimate += percent - cursor;
    if (percent[1] == '%') {
      estimate += 1;
      cursor = percent + 2;
      continue;
    }
    if (percent[1] == '\0') return estimate;  // a lone % counts nothing
    cursor = percent + 1;
    const FormatSpec spec = ParseFormatSpec(cursor, args);
    const FormatArgument argument = FormatArgumentOf(spec);
    // The argument is taken even where its item counts 0, as for %E, because the next conversion
    // reads from where this one stopped.
    const FormatValue value = TakeFormatArgument(argument, args);
    estimate +=
        2 * int64_t{spec.alternateCount} + EstimateItem(spec, argument, value);
    // The format ended inside the conversion; stepping on would carry the cursor past the
    // terminator and the next strchr out of the string.
    if (spec.conversion == '\0') return estimate;
    ++estimate;  // the conversion character
    ++cursor;
  }
}
