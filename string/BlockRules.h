// The block rules that several LibString files share: where a text's header
// is, the area a fresh block gets, and whether a text lies inside a
// string's block. Internal to string/.
#pragma once

#include <functional>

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
