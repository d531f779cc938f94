// The block rules that several LibString files share: where a text's header
// is, the area a fresh block gets, and whether a text lies inside a
// string's block. Internal to string/.
#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>

#include "string/LibString.h"

// The header in front of a text pointer; the same as GetHeader, visible to
// the compiler so the hot paths need no call for it.
inline LibStringHeader* HeaderOf(char* text) {
  return reinterpret_cast<LibStringHeader*>(text - sizeof(LibStringHeader));
}

// The area a fresh block for n characters gets: n + 2 rounded up to 4.
constexpr long long AreaForCharacters(long long n) {
  return (n + 2 + 3) & ~3LL;
}

// True when `text` points into the block of `owner` (header or area), that
// is into memory a replacement of `owner`'s block would release.
inline bool LiesInBlock(const LibString& owner, const char* text) {
  const char* block = reinterpret_cast<const char*>(owner.GetHeader());
  const char* end = owner.GetText() + owner.GetHeader()->nBufferLength;
  std::less<const char*> before;  // total order even across blocks
  return !before(text, block) && before(text, end);
}

// Readies `owner` for a result of up to `size` characters that replaces its
// content on a zero header, as a fresh block has it. The block is kept when
// a fresh one would get the same area and none of `sources` (which the
// result is made from) lies in it; otherwise a new block is obtained and the
// old one is returned, for the caller to release once the result is
// written. Null when the block was kept.
inline char* TakeResultBlock(LibString& owner, int size,
                             std::initializer_list<const void*> sources) {
  bool keep = owner.GetHeader()->nBufferLength == AreaForCharacters(size);
  for (const void* source : sources) {
    if (source != nullptr &&
        LiesInBlock(owner, static_cast<const char*>(source))) {
      keep = false;
    }
  }
  if (keep) {
    constexpr size_t kExtrasOffset = 8;  // after the two lengths
    std::memset(reinterpret_cast<char*>(owner.GetHeader()) + kExtrasOffset, 0,
                sizeof(LibStringHeader) - kExtrasOffset);
    return nullptr;
  }
  char* const old = const_cast<char*>(owner.GetText());
  owner.AllocBuffer(size, false);
  return old;
}
