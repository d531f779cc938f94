// How many characters a converter sizes its result block for.
#pragma once

#include <climits>
#include <new>

// As one Append of `length` characters to an empty string would size it:
// nothing beyond the empty block for up to 3 characters, room for twice the
// length otherwise, just the length near the limit. A length no string can
// hold throws std::bad_alloc, as every failed allocation of a string does.
inline int AppendedSize(long long length) {
  constexpr long long kMostCharacters = INT_MAX - 52;
  if (length <= 3) return 0;
  if (2 * length <= kMostCharacters) return static_cast<int>(2 * length);
  if (length <= kMostCharacters) return static_cast<int>(length);
  throw std::bad_alloc();
}
