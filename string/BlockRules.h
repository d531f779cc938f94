// The block rules that several LibString files share: where a text's header
// is, the area a fresh block gets, and whether a text lies inside a
// string's block. Internal to string/.
#pragma once

#include <bit>
#include <cstdint>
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

// Bytes obtained for a block whose character area is `area` bytes: the
// header and the area rounded up to a size class, 64 bytes at least, then
// powers of two up to 1 MiB and eighths of a power of two above. The header
// still records the area the rule gives; the rest of the class is room that
// a later result of the same class reuses instead of obtaining a block of
// much the same size, as a copy followed by an insertion, or a replacement
// that lengthens a text, would otherwise do every time. Coarse classes make
// such neighbours share a class; a block is at most twice its contents
// (plus the header), and above 1 MiB less than an eighth more.
constexpr long long BlockBytes(long long area) {
  constexpr long long kSmallest = 64;
  constexpr long long kLastDoubled = 1LL << 20;
  const long long bytes =
      area + static_cast<long long>(sizeof(LibStringHeader));
  if (bytes <= kSmallest) return kSmallest;
  if (bytes <= kLastDoubled)
    return static_cast<long long>(
        std::bit_ceil(static_cast<unsigned long long>(bytes)));
  const int top =
      63 - std::countl_zero(static_cast<unsigned long long>(bytes - 1));
  const long long step = 1LL << (top - 3);
  return (bytes + step - 1) & ~(step - 1);
}

// True when a block obtained for an area of `heldArea` bytes is of the class
// a fresh block for `area` bytes would be: it has room for that area and is
// no larger than a fresh one. Below 1 MiB the classes are powers of two, so
// two sizes share one when their highest bits agree.
constexpr bool SameBlockClass(long long heldArea, long long area) {
  constexpr auto kHeader = static_cast<long long>(sizeof(LibStringHeader));
  const auto held = static_cast<unsigned long long>(heldArea + kHeader - 1);
  const auto wanted = static_cast<unsigned long long>(area + kHeader - 1);
  if ((held | wanted) < 64) return true;  // both in the smallest class
  if ((held | wanted) < (1ULL << 20)) return (held ^ wanted) < (held & wanted);
  return BlockBytes(heldArea) == BlockBytes(area);
}

// Keeps `owner`'s block for a result of `characters` characters when a fresh
// block would be of the same class, recording the area a fresh block would
// get; the characters and header extras are left as they are. False, with
// nothing changed, when a fresh block is needed.
inline bool KeepBlockFor(LibString& owner, long long characters) {
  // Lengths no block can hold are left to AllocBuffer, which refuses them.
  constexpr long long kMostCharacters = INT32_MAX - 52;
  if (characters < 0 || characters > kMostCharacters) return false;
  LibStringHeader* const header = owner.GetHeader();
  const long long area = AreaForCharacters(characters);
  if (header->nBufferLength == area) return true;  // the usual case
  if (!SameBlockClass(header->nBufferLength, area)) return false;
  header->nBufferLength = static_cast<int32_t>(area);
  return true;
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
// a fresh one would be of its class and none of `sources` (which the
// result is made from) lies in it; otherwise a new block is obtained and the
// old one is returned, for the caller to release once the result is
// written. Null when the block was kept.
inline char* TakeResultBlock(LibString& owner, int size,
                             std::initializer_list<const void*> sources) {
  bool sourceInBlock = false;
  for (const void* source : sources) {
    sourceInBlock = sourceInBlock ||
                    (source != nullptr &&
                     LiesInBlock(owner, static_cast<const char*>(source)));
  }
  if (!sourceInBlock && KeepBlockFor(owner, size)) {
    constexpr size_t kExtrasOffset = 8;  // after the two lengths
    std::memset(reinterpret_cast<char*>(owner.GetHeader()) + kExtrasOffset, 0,
                sizeof(LibStringHeader) - kExtrasOffset);
    return nullptr;
  }
  char* const old = const_cast<char*>(owner.GetText());
  owner.AllocBuffer(size, false);
  return old;
}
