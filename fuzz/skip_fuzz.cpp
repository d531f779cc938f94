// Fuzz target of the token skipper.
//
// Input: a 32-bit flag word (little-endian), then the text. The text is
// walked like a tokenizer does: skip what the flags call ignorable, step over
// one significant character, repeat. Every skip must move the cursor only
// forward and keep it inside the text, and its result must say whether it
// stopped at the end of the text. The block, line-comment and literal skips
// are driven the same way on their own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/TokenSkip.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsEndOfText(char ch) { return ch == '\0' || ch == '\x1A'; }

// A well-behaved recogniser: consumes a run of digits.
int SkipDigits(const char** cursor, SkipFlags) {
  const char* p = *cursor;
  while (*p >= '0' && *p <= '9') ++p;
  if (p == *cursor) return 0;
  *cursor = p;
  return 1;
}

void CheckMove(const char* before, const char* after, const char* end) {
  Check(after >= before && after <= end);
}

void WalkIgnorable(const char* begin, const char* end, SkipFlags flags) {
  const char* cursor = begin;
  while (cursor < end) {
    const char* before = cursor;
    int result = SkipIgnorable(&cursor, SkipDigits, flags);
    CheckMove(before, cursor, end);
    Check(result == (IsEndOfText(*cursor) ? 1 : 0));
    ++cursor;  // the significant character, or the 0x1A that ended a text
  }
}

// Runs one of the single-construct skips at every position, stepping one
// character where it does not move.
template <typename Skip>
void WalkConstruct(const char* begin, const char* end, Skip skip) {
  const char* cursor = begin;
  while (cursor < end) {
    const char* before = cursor;
    skip(&cursor);
    CheckMove(before, cursor, end);
    if (cursor == before) ++cursor;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  SkipFlags flags = 0;
  for (int i = 3; i >= 0; --i) flags = (flags << 8) | data[i];
  std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  const char* begin = text.c_str();
  const char* end = begin + std::strlen(begin);

  WalkIgnorable(begin, end, flags);
  WalkConstruct(begin, end, [](const char** cursor) {
    if (SkipLineComment(cursor, true) == 1) Check(IsEndOfText(**cursor));
  });
  // A kind that is no single block flag uses the caller's delimiters.
  WalkConstruct(begin, end, [flags](const char** cursor) {
    const char* before = *cursor;
    bool skipped = SkipBlock(cursor, flags & 0x1F00, "<<", ">");
    Check(skipped == (*cursor != before));
  });
  WalkConstruct(begin, end, [flags](const char** cursor) {
    const char* before = *cursor;
    bool moved = SkipLiteral(cursor, (flags & SKIP_JOINED_LITERALS) != 0);
    Check(moved == (*cursor != before));
  });
  return 0;
}
