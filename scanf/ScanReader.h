// The input side of the formatted scanner: a cursor over a NUL-terminated
// text that counts what it consumes, and the state of the directive whose
// field is being read. The field readers (integer, float, characters) share
// both, so the read and unread rules live in one place.
#pragma once

#include <cstdint>

#include "charset/CharClass.h"

// Reads characters one at a time. Reading the terminating NUL neither moves
// the cursor nor counts; unreading steps back over the last character read
// (nothing for a NUL, which was never consumed).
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
  // Whether the last character read ends the text (NUL or 0x1A).
  bool LastEndsText() const {
    return last >= 0 && (CharClassTable[last] & CLASS_EOT) != 0;
  }
};

// Whether a byte value (0..255) has any of the class bits.
inline bool HasClass(int ch, uint32_t mask) {
  return (CharClassTable[static_cast<unsigned char>(ch)] & mask) != 0;
}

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
