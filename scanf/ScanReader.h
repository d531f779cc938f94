// The input side of the formatted scanner: a cursor over a NUL-terminated
// text that counts what it consumes, and the state of the directive whose
// field is being read. The field readers (integer, float, characters) share
// both, so the read and unread rules live in one place.
#pragma once

#include <cstdint>

#include "charset/CharClass.h"

// Whether a byte value (0..255) has any of the class bits of `mask`. The
// scanner's masks are plain class sets: unlike PassesClassMask this never
// reads CLASS_INVERT.
inline bool HasAnyClass(int ch, uint32_t mask) {
  return (CharClassTable[static_cast<unsigned char>(ch)] & mask) != 0;
}

// Reads characters one at a time. Reading the terminating NUL neither moves
// the cursor nor counts; unreading steps back over the last character read
// (nothing for a NUL, which was never consumed). The cursor, the count and
// the last character change only through these members.
struct ScanReader {
  const char* cursor = nullptr;
  int consumed = 0;  // characters consumed so far, stored by %n
  int last = -1;     // last character read as 0..255; -1 before any read
  // Takes the character at the cursor and returns it as 0..255.
  int Read() {
    last = static_cast<unsigned char>(*cursor);
    if (last != 0) {
      ++cursor;
      ++consumed;
    }
    return last;
  }
  // Leaves the last character read unread again.
  void Unread() {
    if (last > 0) {
      --cursor;
      --consumed;
    }
  }
  // Steps over the characters having any class of `mask` and counts them;
  // they are skipped, not read, so `last` stays as it was.
  void SkipWhile(uint32_t mask) {
    while (HasAnyClass(*cursor, mask)) {
      ++cursor;
      ++consumed;
    }
  }
  // Takes the next `count` characters (none of them NUL) as if each had been
  // read; nothing changes for a count of 0.
  void Advance(int count) {
    if (count <= 0) return;
    cursor += count;
    consumed += count;
    last = static_cast<unsigned char>(cursor[-1]);
  }
  // Reads the character at the cursor and leaves it unread, as Read and
  // Unread together would.
  void Peek() { last = static_cast<unsigned char>(*cursor); }
  // Moves the cursor to `next` (at or after it) and adds `counted` to the
  // count, for a stretch of input whose count is not its length: a quoted
  // field counts the characters of its decoded text. The character at
  // `next` is then peeked.
  void SkipTo(const char* next, int counted) {
    cursor = next;
    consumed += counted;
    Peek();
  }
  // Whether the last character read ends the text (NUL or 0x1A).
  bool LastEndsText() const {
    return last >= 0 && (CharClassTable[last] & CLASS_EOT) != 0;
  }
};

// The size modifier of a directive.
enum class ScanSize { kDefault, kShort, kLong };

// What a field reader needs to know of its directive.
struct ScanField {
  bool assign = true;  // false for a '*' directive
  void* destination = nullptr;
  bool hasWidth = false;
  int width = 0;  // places left when hasWidth
  bool hasPrecision = false;
  int precision = 0;
  ScanSize size = ScanSize::kDefault;
  bool is64 = false;    // the I64 modifier
  char conversion = 0;  // folded to lower case
};
