// Copies of a few bytes without a call: most pieces a string operation
// moves (a format's plain text, an inserted word, the run between two
// replacements) are short. Internal to string/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies n bytes (at least one Word's, at most two) as two Words that
// overlap in the middle. Both are read before either is written, so the
// source and the destination may overlap.
template <typename Word>
void CopyAsTwoWords(char* dest, const char* src, size_t n) {
  Word head;
  Word tail;
  std::memcpy(&head, src, sizeof(Word));
  std::memcpy(&tail, src + n - sizeof(Word), sizeof(Word));
  std::memcpy(dest, &head, sizeof(Word));
  std::memcpy(dest + n - sizeof(Word), &tail, sizeof(Word));
}

// Copies up to 16 bytes from `src` to `dest`, all read before any is
// written, so the two may overlap.
inline void MoveUpTo16(char* dest, const char* src, size_t n) {
  if (n >= 8) {
    CopyAsTwoWords<uint64_t>(dest, src, n);
  } else if (n >= 4) {
    CopyAsTwoWords<uint32_t>(dest, src, n);
  } else if (n > 0) {
    const char first = src[0], middle = src[n / 2], last = src[n - 1];
    dest[0] = first;
    dest[n / 2] = middle;
    dest[n - 1] = last;
  }
}

// Copies n bytes from `src` to `dest`; the two may overlap. Up to 64 bytes
// are all read before any is written, in a few overlapping pieces and no
// call.
inline void MoveShortPiece(char* dest, const char* src, size_t n) {
  struct Piece {
    char bytes[16];
  };
  if (n > 64) {
    std::memmove(dest, src, n);
  } else if (n > 32) {
    Piece first, second, lastButOne, last;
    std::memcpy(&first, src, 16);
    std::memcpy(&second, src + 16, 16);
    std::memcpy(&lastButOne, src + n - 32, 16);
    std::memcpy(&last, src + n - 16, 16);
    std::memcpy(dest, &first, 16);
    std::memcpy(dest + 16, &second, 16);
    std::memcpy(dest + n - 32, &lastButOne, 16);
    std::memcpy(dest + n - 16, &last, 16);
  } else if (n > 16) {
    CopyAsTwoWords<Piece>(dest, src, n);
  } else {
    MoveUpTo16(dest, src, n);
  }
}

// Copies n bytes that do not overlap: up to 16 as words, more by memcpy.
inline void CopyShortPiece(char* dest, const char* src, size_t n) {
  if (n > 16) {
    std::memcpy(dest, src, n);
  } else {
    MoveUpTo16(dest, src, n);
  }
}
