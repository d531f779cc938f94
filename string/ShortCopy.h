// Copies of a few bytes without a call: most pieces a string operation
// moves (a format's plain text, an inserted word) are short. Internal to
// string/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies n bytes (at least one Word's, at most two) as two Words that
// overlap in the middle.
template <typename Word>
void CopyAsTwoWords(char* dest, const char* src, size_t n) {
  Word head;
  Word tail;
  std::memcpy(&head, src, sizeof(Word));
  std::memcpy(&tail, src + n - sizeof(Word), sizeof(Word));
  std::memcpy(dest, &head, sizeof(Word));
  std::memcpy(dest + n - sizeof(Word), &tail, sizeof(Word));
}

// Copies n bytes that do not overlap. Pieces of a few bytes (a format's
// plain text, an inserted word): up to 16 are moved as words instead of by
// a call to memcpy.
inline void CopyShortPiece(char* dest, const char* src, size_t n) {
  if (n > 16) {
    std::memcpy(dest, src, n);
  } else if (n >= 8) {
    CopyAsTwoWords<uint64_t>(dest, src, n);
  } else if (n >= 4) {
    CopyAsTwoWords<uint32_t>(dest, src, n);
  } else if (n > 0) {
    dest[0] = src[0];
    dest[n / 2] = src[n / 2];
    dest[n - 1] = src[n - 1];
  }
}
