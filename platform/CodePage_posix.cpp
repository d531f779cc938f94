// Conversions between code page 1251, UTF-16 and UTF-8 over ICU converters.
#include "platform/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <memory>

namespace {

// Converts text between code page 1251, UTF-16 and UTF-8 with ICU. UTF-16 is the hub: the UTF-8
// functions go through it and reuse the UTF-16 ones for the code page step. Both code page
// directions share one converter per thread, and each conversion runs twice, first to learn the
// length and then to fill a string of that size.
struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per thread: ICU converters keep state and are not shared.
UConverter* Converter1251() {
  // The initializer runs on a thread's first call only; a failed open stays null for that thread
  // and is not retried.
  thread_local ConverterPtr converter = [] {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr opened(ucnv_open("windows-1251", &status));
    if (opened) {
      // The code page's own substitute is 0x1A; the library shows "?".
      ucnv_setSubstChars(opened.get(), "?", 1, &status);
    }
    return opened;
  }();
  return converter.get();
}

// Runs a two-pass ICU conversion: measure, then fill. Empty on failure.
template <typename Out, typename Convert>
Out ConvertTwice(Convert convert) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = convert(nullptr, 0, &status);
  // With no buffer, ICU reports an overflow along with the length needed, so that one error is the
  // expected answer here.
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return Out();
  Out out(static_cast<std::size_t>(length), typename Out::value_type());
  // ICU functions do nothing when handed a failed status, so the overflow must be cleared before
  // the second pass.
  status = U_ZERO_ERROR;
  // The capacity leaves no room for a terminator; ICU only warns about that, and U_FAILURE ignores
  // warnings.
  convert(out.data(), length, &status);
  if (U_FAILURE(status)) return Out();
  return out;
}

}  // namespace

std::string Utf16To1251(std::u16string_view text) {
  UConverter* converter = Converter1251();
  if (converter == nullptr || text.empty()) return std::string();
  return ConvertTwice<std::string>(
      [&](char* out, int32_t capacity, UErrorCode* status) {
        ucnv_reset(converter);
        return ucnv_fromUChars(converter, out, capacity, text.data(),
                               static_cast<int32_t>(text.size()), status);
      });
}

std::u16string Cp1251ToUtf16(std::string_view text) {
  UConverter* converter = Converter1251();
  if (converter == nullptr || text.empty()) return std::u16string();
  return ConvertTwice<std::u16string>(
      [&](char16_t* out, int32_t capacity, UErrorCode* status) {
        ucnv_reset(converter);
        return ucnv_toUChars(converter, out, capacity, text.data(),
                             static_cast<int32_t>(text.size()), status);
      });
}

std::string Cp1251ToUtf8(std::string_view text) {
  const std::u16string wide = Cp1251ToUtf16(text);
  // For "январь", 6 UTF-16 units measure as 12 bytes.
  return ConvertTwice<std::string>(
      [&](char* out, int32_t capacity, UErrorCode* status) {
        int32_t length = 0;
        u_strToUTF8WithSub(out, capacity, &length, wide.data(),
                           static_cast<int32_t>(wide.size()), 0xFFFD, nullptr,
                           status);
        return length;
      });
}

std::string Utf8To1251(std::string_view text) {
  const std::u16string wide = ConvertTwice<std::u16string>(
      [&](char16_t* out, int32_t capacity, UErrorCode* status) {
        int32_t length = 0;
        u_strFromUTF8WithSub(out, capacity, &length, text.data(),
                             static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                             status);
        return length;
      });
  // Malformed UTF-8 arrives here as U+FFFD, which the code page lacks, so it comes out as "?".
  return Utf16To1251(wide);
}
