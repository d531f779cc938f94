// LibString formatting: the length estimate, Format and its forms, and the
// debug dump.
//
// Format sizes the new block by the estimate's fixed allowances and writes
// the output once. The estimate is an upper bound for ordinary formats; for
// the few that it does not cover (negative * widths or precisions, %E, a
// width beyond the %f allowance, unknown conversions) the writer reports the
// real length and the block is enlarged, so the text is always complete.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "string/FormatSpec.h"
#include "string/FormatWriter.h"
#include "string/LibString.h"

namespace {

int SaturateToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Characters and texts: the precision cuts the item, the width raises it.
int64_t FitTextItem(const FormatSpec& spec, int64_t item) {
  if (spec.precision != 0) item = std::min<int64_t>(item, spec.precision);
  return std::max<int64_t>(item, spec.width);
}

int64_t WideLength(const char16_t* text) {
  int64_t length = 0;
  while (text[length] != u'\0') ++length;
  return length;
}

int64_t TextItem(const FormatSpec& spec, FormatArgs& args, bool wide) {
  const void* text = args.NextPointer();
  int64_t length = 6;  // "(null)"
  if (text != nullptr) {
    length =
        wide
            ? WideLength(static_cast<const char16_t*>(text))
            : static_cast<int64_t>(std::strlen(static_cast<const char*>(text)));
  }
  return FitTextItem(spec, std::max<int64_t>(length, 1));
}

// The fixed room one conversion gets, taking its argument from `args`.
int64_t EstimateItem(const FormatSpec& spec, FormatArgs& args) {
  const int64_t widthAndPrecision = int64_t{spec.width} + spec.precision;
  switch (FormatArgumentOf(spec)) {
    case FormatArgument::kNothing:
      return 0;
    case FormatArgument::kInt:
      args.NextInt();
      if (spec.conversion == 'c' || spec.conversion == 'C') {
        return FitTextItem(spec, 2);
      }
      return std::max<int64_t>(32, widthAndPrecision);
    case FormatArgument::kInt64:
      args.NextInt64();
      return std::max<int64_t>(32, widthAndPrecision);
    case FormatArgument::kDouble:
      // %E gets no room of its own; the writer enlarges the block for it.
      args.NextDouble();
      if (spec.conversion == 'E') return 0;
      if (spec.conversion == 'f')
        return std::max<int64_t>(128, 312 + int64_t{spec.precision});
      return std::max<int64_t>(128, widthAndPrecision);
    case FormatArgument::kNarrowText:
      return TextItem(spec, args, false);
    case FormatArgument::kWideText:
      return TextItem(spec, args, true);
    case FormatArgument::kPointer:
      args.NextPointer();
      return spec.conversion == 'p' ? std::max<int64_t>(32, widthAndPrecision)
                                    : 0;
  }
  return 0;
}

}  // namespace

int LibString::EstimateFormatLength(const char* format, va_list argList) {
  if (format == nullptr) return 0;
  FormatArgs args(argList);
  int64_t total = 0;
  const char* cursor = format;
  while (*cursor != '\0') {
    if (cursor[0] != '%' || cursor[1] == '%') {
      ++total;
      cursor += cursor[0] == '%' ? 2 : 1;
      continue;
    }
    if (cursor[1] == '\0') break;  // a lone % at the end adds nothing
    ++cursor;
    const FormatSpec spec = ParseFormatSpec(cursor, args);
    total += 2 * int64_t{spec.alternateCount} + EstimateItem(spec, args);
    if (*cursor != '\0') {  // the conversion character counts as one more
      ++total;
      ++cursor;
    }
  }
  return SaturateToInt(total);
}

void LibString::FormatV(const char* format, va_list args) {
  va_list estimateArgs;
  va_copy(estimateArgs, args);
  const int estimate = EstimateFormatLength(format, estimateArgs);
  va_end(estimateArgs);

  // An argument may be this string's own text, so the old block stays until
  // the output is complete. If an allocation throws, the old block is put
  // back and whatever was obtained for the output is freed.
  struct OldBlock {
    LibString& target;
    char* const text;
    bool done = false;
    ~OldBlock() {
      if (target.m_pszText == text) return;
      if (done) {
        FreeBuffer(text);
      } else {
        FreeBuffer(target.m_pszText);
        target.m_pszText = text;
      }
    }
  } old{*this, m_pszText};

  if (!AllocBuffer(std::clamp(estimate, 0, kMaxFormattedLength), false)) return;
  CopyHeaderExtras(old.text);
  auto write = [&] {
    va_list writeArgs;
    va_copy(writeArgs, args);
    const int length = WriteFormatted(m_pszText, GetHeader()->nBufferLength - 1,
                                      format, writeArgs);
    va_end(writeArgs);
    return length;
  };
  int length = write();
  if (length >= GetHeader()->nBufferLength) {
    SetLength(0);
    if (!AllocBuffer(length, true)) return;
    CopyHeaderExtras(old.text);
    length = write();
  }
  SetLength(std::max(length, 0));
  old.done = true;
}

void LibString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void LibString::FormatResource(ResourceId id, ...) {
  LibString format;
  if (format.LoadFromResource(id) == 0) return;
  va_list args;
  va_start(args, id);
  FormatV(format.GetText(), args);
  va_end(args);
}

LibString LibString::DebugDump(const char* name) const {
  const LibStringHeader* header = GetHeader();
  LibString dump;
  dump.Format(
      " var: %s = '%s';\r\n nStringLength = %d;\r\n nBufferLength = %d;\r\n"
      "\r\n",
      name, m_pszText, header->nStringLength, header->nBufferLength);
  return dump;
}
