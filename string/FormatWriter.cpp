// The printf-style writer (see FormatWriter.h): walks the format once,
// copying plain text and writing one specification at a time into a sink
// that never passes the end of its area but counts everything.
#include "string/FormatWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"
#include "string/FormatSpec.h"

namespace {

constexpr char kNullText[] = "(null)";

// Output target: writes what fits into the area and counts all of it.
class FormatSink {
 public:
  FormatSink(char* dest, int capacity)
      : dest_(dest), capacity_(dest ? std::max(capacity, 0) : 0) {}

  void Put(const char* text, size_t n) {
    const int64_t fits = std::min<int64_t>(n, Room());
    if (fits > 0) std::memcpy(dest_ + length_, text, fits);
    length_ += static_cast<int64_t>(n);
  }
  void PutRepeated(char ch, int64_t n) {
    if (n <= 0) return;
    const int64_t fits = std::min(n, Room());
    if (fits > 0) std::memset(dest_ + length_, ch, fits);
    length_ += n;
  }
  // Marks the output as one no string can hold.
  void Fail() { length_ = int64_t{kMaxFormattedLength} + 1; }
  int64_t Length() const { return length_; }

 private:
  int64_t Room() const { return length_ < capacity_ ? capacity_ - length_ : 0; }

  char* dest_;
  int64_t capacity_;
  int64_t length_ = 0;
};

// The field width as a count, with a negative * width meaning left-aligned.
struct Field {
  int64_t width;
  bool left;
};

Field FieldOf(const FormatSpec& spec) {
  const int64_t width = spec.width;
  return {width < 0 ? -width : width, spec.leftAlign || width < 0};
}

// Writes `text` padded to the field width: spaces, or zeros with the 0 flag,
// in front; spaces behind when left-aligned.
void PutPadded(FormatSink& sink, const FormatSpec& spec, const char* text,
               size_t length) {
  const Field field = FieldOf(spec);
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

// Appends the decimal digits of a non-negative value.
char* AppendNumber(char* out, char* end, int64_t value) {
  return std::to_chars(out, end, value).ptr;
}

// Builds the snprintf format of one numeric specification: its flags, width,
// precision and the length modifier the C library needs for `argument`.
void BuildNumberFormat(const FormatSpec& spec, FormatArgument argument,
                       char (&out)[64]) {
  char* p = out;
  char* const end = out + sizeof out - 1;
  const Field field = FieldOf(spec);
  *p++ = '%';
  if (field.left) *p++ = '-';
  if (spec.plusSign) *p++ = '+';
  if (spec.spaceSign) *p++ = ' ';
  if (spec.zeroPad) *p++ = '0';
  if (spec.alternateCount > 0) *p++ = '#';
  if (field.width > 0) p = AppendNumber(p, end, field.width);
  if (spec.hasPrecision && spec.precision >= 0) {
    *p++ = '.';
    p = AppendNumber(p, end, spec.precision);
  }
  if (argument == FormatArgument::kInt64) p = std::copy_n("ll", 2, p);
  if (argument == FormatArgument::kInt && spec.prefix == FormatPrefix::kNarrow)
    *p++ = 'h';
  *p++ = spec.conversion;
  *p = '\0';
}

// Runs snprintf for one number and writes its whole output to the sink.
template <typename Value>
void PutNumber(FormatSink& sink, const FormatSpec& spec,
               FormatArgument argument, Value value) {
  // A field no string could hold is refused before the C library pads it.
  if (FieldOf(spec).width > kMaxFormattedLength ||
      spec.precision > kMaxFormattedLength) {
    return sink.Fail();
  }
  char format[64];
  BuildNumberFormat(spec, argument, format);
  char small[128];
  const int length = std::snprintf(small, sizeof small, format, value);
  if (length < 0) return sink.Fail();
  if (static_cast<size_t>(length) < sizeof small) {
    return sink.Put(small, length);
  }
  std::vector<char> large(static_cast<size_t>(length) + 1);
  std::snprintf(large.data(), large.size(), format, value);
  sink.Put(large.data(), length);
}

// Writes the specification that follows a '%' and returns where the plain
// text resumes.
const char* PutSpecification(const char* cursor, FormatArgs& args,
                             FormatSink& sink) {
  const FormatSpec spec = ParseFormatSpec(cursor, args);
  if (spec.conversion == '\0') return cursor;
  const FormatArgument argument = FormatArgumentOf(spec);
  switch (argument) {
    case FormatArgument::kNothing:
      sink.Put(cursor, 1);
      break;
    case FormatArgument::kInt:
      if (spec.conversion == 'c' || spec.conversion == 'C') {
        PutCharacter(sink, spec, args.NextInt());
      } else {
        PutNumber(sink, spec, argument, args.NextInt());
      }
      break;
    case FormatArgument::kInt64:
      PutNumber(sink, spec, argument, static_cast<long long>(args.NextInt64()));
      break;
    case FormatArgument::kDouble:
      PutNumber(sink, spec, argument, args.NextDouble());
      break;
    case FormatArgument::kNarrowText:
      PutNarrowText(sink, spec, static_cast<const char*>(args.NextPointer()));
      break;
    case FormatArgument::kWideText:
      PutWideText(sink, spec, static_cast<const char16_t*>(args.NextPointer()));
      break;
    case FormatArgument::kPointer: {
      const void* pointer = args.NextPointer();
      if (spec.conversion == 'p') PutPointer(sink, spec, pointer);
      break;  // %n: the pointer is taken and nothing is written
    }
  }
  return cursor + 1;
}

}  // namespace

int WriteFormatted(char* dest, int capacity, const char* format,
                   va_list argList) {
  if (format == nullptr) return 0;
  FormatArgs args(argList);
  FormatSink sink(dest, capacity);
  const char* cursor = format;
  while (*cursor != '\0' && sink.Length() <= kMaxFormattedLength) {
    const char* percent = std::strchr(cursor, '%');
    if (percent == nullptr) {
      sink.Put(cursor, std::strlen(cursor));
      break;
    }
    sink.Put(cursor, percent - cursor);
    if (percent[1] == '%') {
      sink.Put(percent, 1);
      cursor = percent + 2;
    } else if (percent[1] == '\0') {
      break;
    } else {
      cursor = PutSpecification(percent + 1, args, sink);
    }
  }
  return sink.Length() > kMaxFormattedLength ? -1
                                             : static_cast<int>(sink.Length());
}
