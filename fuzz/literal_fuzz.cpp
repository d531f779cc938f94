// Fuzz target of the quoted-literal reader and the escape reader.
//
// Input: one option byte (bit 0 join, 1 escapes, 2 macros, 3 keep quotes,
// 4 with a resolver), then the text. Every reading is done in all three
// modes: measuring must give the count that writing gives, without moving
// the cursor; writing must fit exactly in (count + 1) bytes and end with a
// terminator; skipping must leave the cursor where writing leaves it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text/Literal.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A deterministic resolver: spans of odd length expand to that many 'm'
// characters, others are unknown.
int FuzzResolver(const char* text, char* output, int* resolved, void*) {
  size_t length = std::strlen(text);
  if (length % 2 == 0) return 0;
  if (output != nullptr) {
    std::memset(output, 'm', length);
    output[length] = '\0';
  }
  if (resolved != nullptr) *resolved = 1;
  return static_cast<int>(length);
}

struct FuzzOptions {
  bool join, escapes, macros, keepQuotes;
  MacroCallback callback;
};

// Reads the literal at *cursor in all modes, checks they agree, and leaves
// *cursor where writing left it.
void ReadInAllModes(const char** cursor, const char* textEnd,
                    const FuzzOptions& o) {
  const char* start = *cursor;
  const char* measureCursor = start;
  int32_t measured =
      ReadLiteral(&measureCursor, LITERAL_MEASURE, o.join, o.escapes, o.macros,
                  o.callback, nullptr, o.keepQuotes);
  Check(measured >= 0 && measureCursor == start);

  // Exactly the announced size, so AddressSanitizer sees any overrun.
  std::vector<char> buffer(static_cast<size_t>(measured) + 1);
  const char* writeCursor = start;
  int32_t written = ReadLiteral(&writeCursor, buffer.data(), o.join, o.escapes,
                                o.macros, o.callback, nullptr, o.keepQuotes);
  Check(written == measured);
  Check(buffer[static_cast<size_t>(written)] == '\0');
  Check(writeCursor >= start && writeCursor <= textEnd);
  const bool onOpener = *start == '"' || *start == '\'' || *start == '<';
  Check(onOpener ? writeCursor > start
                 : written == 0 && writeCursor == start && buffer[0] == '\0');
  if (onOpener && o.keepQuotes) Check(written >= 1 && buffer[0] == *start);

  const char* skipCursor = start;
  ReadLiteral(&skipCursor, nullptr, o.join, o.escapes, o.macros, o.callback,
              nullptr, o.keepQuotes);
  Check(skipCursor == writeCursor);
  *cursor = writeCursor;
}

// Reads the whole text as escaped characters: every read moves forward and
// none passes the terminator.
void ReadEscapes(const char* text, const char* textEnd) {
  const char* cursor = text;
  while (*cursor != '\0') {
    const char* before = cursor;
    ReadEscapedChar(&cursor);
    Check(cursor > before && cursor <= textEnd);
  }
  ReadEscapedChar(&cursor);
  Check(cursor == textEnd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  const FuzzOptions options{(flags & 1) != 0, (flags & 2) != 0,
                            (flags & 4) != 0, (flags & 8) != 0,
                            (flags & 16) != 0 ? FuzzResolver : nullptr};
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const char* begin = text.c_str();
  const char* end = begin + std::strlen(begin);

  // Read every literal of the text in turn, stepping one character where
  // none starts.
  const char* cursor = begin;
  while (cursor < end) {
    const char* before = cursor;
    ReadInAllModes(&cursor, end, options);
    if (cursor == before) ++cursor;
  }
  ReadEscapes(begin, end);
  return 0;
}
