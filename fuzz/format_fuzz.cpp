// Fuzz target of the printf-style formatter under LibString::Format.
//
// Input: the format, a NUL byte, then the text that every text argument
// points to (read as narrow text, and as 16-bit units for wide
// conversions). Formats with a * or a number of more than three digits are
// skipped, so that no field asks for gigabytes, and so are formats with more
// conversions than there are text arguments. Every integer, text and
// pointer argument is that one text pointer (integers read its bits); reals
// are a fixed set of values, and past them the pointer's bits. Format must stay
// inside its block, and its text must be what the writer measures and writes on
// its own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "string/FormatWriter.h"
#include "string/LibString.h"

namespace {

constexpr int kArguments = 16;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Whether the format asks for no more than kArguments arguments and for no
// field too wide to allocate.
bool Acceptable(const std::string& format) {
  int conversions = 0;
  int digits = 0;
  for (const char ch : format) {
    if (ch == '*') return false;
    digits = ch >= '0' && ch <= '9' ? digits + 1 : 0;
    if (digits > 3) return false;
    if (ch == '%') ++conversions;
  }
  return conversions <= kArguments;
}

int WriteOf(char* dest, int capacity, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int length = WriteFormatted(dest, capacity, format, args);
  va_end(args);
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string format = input.substr(0, split);
  if (!Acceptable(format)) return 0;
  const std::string rest =
      split == std::string::npos ? std::string() : input.substr(split + 1);
  // NUL-terminated both as bytes and as 16-bit units.
  std::u16string text((rest.size() + 1) / 2, u'\0');
  std::memcpy(text.data(), rest.data(), rest.size());
  const char* t = reinterpret_cast<const char*>(text.c_str());

  // Sixteen text pointers, then eight reals, which travel in registers of
  // their own: no conversion can read past what was passed.
#define TEXT_ARGS                                                          \
  t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, 0.5, -2.25, 1e300, -0.0, \
      3.14159, 1e-300, 65536.0, -7.0
  LibString formatted;
  formatted.Format(format.c_str(), TEXT_ARGS);
  const int measured = WriteOf(nullptr, 0, format.c_str(), TEXT_ARGS);
  Check(measured == formatted.GetLength());
  Check(formatted.GetLength() < formatted.GetHeader()->nBufferLength);
  std::string written(static_cast<size_t>(measured), '\0');
  Check(WriteOf(written.data(), measured, format.c_str(), TEXT_ARGS) ==
        measured);
  Check(std::memcmp(written.data(), formatted.GetText(), written.size()) == 0);
#undef TEXT_ARGS
  return 0;
}
