// Fuzz target of the formatted scanner.
//
// Input: the format, a NUL byte, then the text. The format is rewritten so
// that the scan takes a bounded number of destinations: each %c, %s and %[
// gets a width of at most kMaxWidth, precisions are at most kMaxPrecision,
// and formats needing more than kSlots destinations are skipped. A field
// repeated by a precision carries no width, so it may take as much of the
// text as there is: every destination is its own heap block with room for
// the whole text as 16-bit units, a terminator and any number, so a write
// past a field's end is a real overflow that AddressSanitizer reports. The
// scan must give a result from -1 to the number of destinations.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "scanf/CharBitSet.h"
#include "scanf/ScanDirective.h"
#include "scanf/ScanText.h"
#include "tests/support/ScanOf.h"

namespace {

constexpr int kSlots = 24;
constexpr int kMaxWidth = 30;
constexpr int kMaxPrecision = 3;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Copies the directive whose '%' stands at `text` with its numbers bounded;
// returns where the format goes on, or null when it ends inside the
// directive. Counts the destinations it will take.
const char* RewriteDirective(const char* text, std::string& out, int& slots) {
  Directive directive;
  const char* conversion = ParseDirective(text + 1, &directive);
  if (conversion == nullptr) {
    out += text;
    return nullptr;
  }
  const char* modifier = text + 1 + (directive.suppressed ? 1 : 0);
  while (*modifier >= '0' && *modifier <= '9') ++modifier;
  if (*modifier == '.') ++modifier;
  while (*modifier >= '0' && *modifier <= '9') ++modifier;

  const char kind = directive.conversion;
  const bool textField = kind == 'c' || kind == 's' || kind == '[';
  out += '%';
  if (directive.suppressed) out += '*';
  int width = directive.width;
  if (textField && (!directive.hasWidth || width > kMaxWidth))
    width = kMaxWidth;
  if (textField || directive.hasWidth) out += std::to_string(width);
  int precision = directive.precision;
  if (precision > kMaxPrecision) precision = kMaxPrecision;
  if (directive.hasPrecision) out += "." + std::to_string(precision);
  // Copies repeated by a precision have no width, and a macro in a quoted
  // field may expand to any length: they read literals without macros.
  if (*modifier == 'f' && precision > 1) {
    out += 'f';
    out += static_cast<char>('0' + (directive.literalFlags & ~kLiteralMacros));
  } else {
    out.append(modifier, conversion);
  }

  const char* next = conversion + 1;
  if (kind == '[') {
    const int length = BracketExprLength(conversion);
    if (length == 0) {
      out += conversion;
      return nullptr;
    }
    out.append(conversion, static_cast<size_t>(length));
    next = conversion + length;
  } else {
    out += *conversion;
  }
  if (!directive.suppressed && IsFieldConversion(kind)) {
    slots += textField && precision > 1 ? precision : 1;
  }
  return next;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string rawFormat = input.substr(0, split);
  const std::string text =
      split == std::string::npos ? std::string() : input.substr(split + 1);

  std::string format;
  int slots = 0;
  const char* cursor = rawFormat.c_str();
  while (cursor != nullptr && *cursor != '\0') {
    if (*cursor != '%') {
      format += *cursor++;
      continue;
    }
    cursor = RewriteDirective(cursor, format, slots);
  }
  if (slots > kSlots) return 0;

  // Two bytes per character of the text and a wide terminator, and at least
  // a widest field (which a macro may fill from a short text).
  const size_t blockSize =
      std::max<size_t>(2 * text.size() + 2, 2 * kMaxWidth + 2);
  std::vector<std::unique_ptr<char[]>> blocks;
  char* b[kSlots];
  for (int i = 0; i < kSlots; ++i) {
    blocks.emplace_back(new char[blockSize]);
    b[i] = blocks.back().get();
  }
  const int result =
      ScanOf(text.c_str(), format.c_str(), b[0], b[1], b[2], b[3], b[4], b[5],
             b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15],
             b[16], b[17], b[18], b[19], b[20], b[21], b[22], b[23]);
  Check(result >= -1 && result <= slots);
  return 0;
}
