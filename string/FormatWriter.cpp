// The printf-style writer (see FormatWriter.h): walks the format once,
// copying plain text and writing one conversion at a time into a sink
// that never passes the end of its area but counts everything. Texts,
// characters and pointers are written here, numbers by FormatNumbers.
#include "string/FormatWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "string/FormatEstimate.h"
#include "string/FormatNumbers.h"
#include "string/FormatSink.h"
#include "string/FormatSpec.h"

namespace {

constexpr char kNullText[] = "(null)";

// Writes `text` padded to the field width: spaces, or zeros with the 0 flag,
// in front; spaces behind when left-aligned.
void PutPadded(FormatSink& sink, const FormatSpec& spec, const char* text,
               size_t length) {
  const FormatField field = FieldOf(spec);
  const int64_t padding = field.width - static_cast<int64_t>(length);
  if (!field.left) sink.PutRepeated(spec.zeroPad ? '0' : ' ', padding);
  sink.Put(text, length);
  if (field.left) sink.PutRepeated(' ', padding);
}

// A precision limits how many characters of a text are written.
size_t CutToPrecision(const FormatSpec& spec, size_t length) {
  if (!spec.hasPrecision || spec.precision < 0) return length;
  return std::min(length, static_cast<size_t>(spec.precision));
}

bool IsWide(const FormatSpec& spec) {
  if (spec.prefix == FormatPrefix::kWide) return true;
  if (spec.prefix == FormatPrefix::kNarrow) return false;
  return spec.conversion == 'C' || spec.conversion == 'S';
}

void PutNarrowText(FormatSink& sink, const FormatSpec& spec, const char* text) {
  if (text == nullptr) text = kNullText;
  const size_t length = spec.hasPrecision && spec.precision >= 0
                            ? strnlen(text, spec.precision)
                            : std::strlen(text);
  PutPadded(sink, spec, text, length);
}

// A narrow text conversion on the walk that also estimates: the text is
// measured once for both. Returns where the plain text resumes.
const char* PutMeasuredText(const char* cursor, const FormatSpec& spec,
                            const void* argument, FormatSink& sink,
                            int64_t* estimate) {
  const char* text =
      argument != nullptr ? static_cast<const char*>(argument) : kNullText;
  const size_t length = std::strlen(text);
  *estimate += 2 * int64_t{spec.alternateCount} +
               EstimateNarrowTextItem(spec, static_cast<int64_t>(length)) + 1;
  if (ExceedsConversionLength(spec, false)) {
    sink.Fail();
  } else if (FieldOf(spec).width <= static_cast<int64_t>(length) &&
             !(spec.hasPrecision && spec.precision >= 0)) {
    sink.Put(text, length);  // no padding and no cut: the text as it is
  } else {
    PutPadded(sink, spec, text, CutToPrecision(spec, length));
  }
  return cursor + 1;
}

void PutWideText(FormatSink& sink, const FormatSpec& spec,
                 const char16_t* text) {
  if (text == nullptr) return PutNarrowText(sink, spec, nullptr);
  const std::string converted = Utf16To1251(std::u16string_view(text));
  PutPadded(sink, spec, converted.data(),
            CutToPrecision(spec, converted.size()));
}

void PutCharacter(FormatSink& sink, const FormatSpec& spec, int value) {
  if (!IsWide(spec)) {
    const char ch = static_cast<char>(value);
    return PutPadded(sink, spec, &ch, 1);
  }
  const char16_t unit = static_cast<char16_t>(value);
  const std::string converted = Utf16To1251(std::u16string_view(&unit, 1));
  PutPadded(sink, spec, converted.data(), converted.size());
}

void PutPointer(FormatSink& sink, const FormatSpec& spec, const void* pointer) {
  char digits[2 * sizeof(void*)];
  std::memset(digits, '0', sizeof digits);
  uintptr_t value = reinterpret_cast<uintptr_t>(pointer);
  for (size_t i = sizeof digits; i-- > 0 && value != 0; value >>= 4) {
    digits[i] = "0123456789ABCDEF"[value & 0xF];
  }
  PutPadded(sink, spec, digits, sizeof digits);
}

// Writes one conversion whose argument has been taken.
void PutConversion(FormatSink& sink, const FormatSpec& spec,
                   FormatArgument argument, const FormatValue& value) {
  if (ExceedsConversionLength(spec, false)) return sink.Fail();
  switch (argument) {
    case FormatArgument::kNothing:
      sink.Put(&spec.conversion, 1);
      break;
    case FormatArgument::kInt:
      if (spec.conversion == 'c' || spec.conversion == 'C') {
        PutCharacter(sink, spec, value.i);
      } else {
        PutInteger(sink, spec, argument, value.i);
      }
      break;
    case FormatArgument::kInt64:
      PutInteger(sink, spec, argument, value.i64);
      break;
    case FormatArgument::kDouble:
      PutReal(sink, spec, value.d);
      break;
    case FormatArgument::kNarrowText:
      PutNarrowText(sink, spec, static_cast<const char*>(value.p));
      break;
    case FormatArgument::kWideText:
      PutWideText(sink, spec, static_cast<const char16_t*>(value.p));
      break;
    case FormatArgument::kPointer:
      // %n: the pointer is taken and nothing is written
      if (spec.conversion == 'p') PutPointer(sink, spec, value.p);
      break;
  }
}

// Writes the conversion that follows a '%' and returns where the plain
// text resumes. With `estimate`, adds the conversion's estimate: its #
// flags count 2 each, its item, and 1 for the conversion character.
const char* PutConversion(const char* cursor, FormatArgs& args,
                          FormatSink& sink, int64_t* estimate) {
  const FormatSpec spec = ParseFormatSpec(cursor, args);
  const FormatArgument argument = FormatArgumentOf(spec);
  const FormatValue value = TakeFormatArgument(argument, args);
  if (argument == FormatArgument::kNarrowText && estimate != nullptr) {
    return PutMeasuredText(cursor, spec, value.p, sink, estimate);
  }
  if (estimate != nullptr) {
    *estimate += 2 * int64_t{spec.alternateCount} +
                 EstimateItem(spec, argument, value) +
                 (spec.conversion != '\0' ? 1 : 0);
  }
  if (spec.conversion == '\0') return cursor;
  PutConversion(sink, spec, argument, value);
  return cursor + 1;
}

// A bare "%s", the commonest conversion, as PutConversion writes it but
// with nothing to parse: a narrow text without flags, width or precision.
const char* PutPlainText(const char* cursor, FormatArgs& args,
                         FormatSink& sink, int64_t* estimate) {
  static constexpr FormatSpec kPlainText = [] {
    FormatSpec spec;
    spec.conversion = 's';
    return spec;
  }();
  const void* const text = args.NextPointer();
  if (estimate != nullptr) {
    return PutMeasuredText(cursor, kPlainText, text, sink, estimate);
  }
  FormatValue value;
  value.p = text;
  PutConversion(sink, kPlainText, FormatArgument::kNarrowText, value);
  return cursor + 1;
}

}  // namespace

int WriteFormatted(char* dest, int capacity, const char* format,
                   va_list argList, int64_t* estimate) {
  if (format == nullptr) return 0;
  FormatArgs args(argList);
  FormatSink sink(dest, capacity);
  // Plain text counts in the estimate as it is written.
  auto putText = [&](const char* text, size_t length) {
    sink.Put(text, length);
    if (estimate != nullptr) *estimate += static_cast<int64_t>(length);
  };
  const char* cursor = format;
  // An output that is already too long is not written on, unless the walk
  // must finish the estimate.
  while (*cursor != '\0' &&
         (estimate != nullptr || sink.Length() <= kMaxFormattedLength)) {
    // Runs of plain text between conversions are short: a plain loop beats
    // a call to strchr here.
    const char* percent = cursor;
    while (*percent != '%' && *percent != '\0') ++percent;
    putText(cursor, static_cast<size_t>(percent - cursor));
    if (*percent == '\0') break;
    if (percent[1] == '%') {
      putText(percent, 1);
      cursor = percent + 2;
    } else if (percent[1] == '\0') {
      break;  // a lone % at the end is neither written nor counted
    } else if (percent[1] == 's') {
      cursor = PutPlainText(percent + 1, args, sink, estimate);
    } else {
      cursor = PutConversion(percent + 1, args, sink, estimate);
    }
  }
  return sink.Length() > kMaxFormattedLength ? -1
                                             : static_cast<int>(sink.Length());
}
