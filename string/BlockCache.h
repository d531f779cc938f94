// A few freed LibString blocks of the small size classes, kept per thread
// for the next block of the same class. A converter's result, a copy or a
// temporary string usually frees a block of the class the next one needs;
// taking it back costs a few instructions where the heap costs a hundred.
// Builds under AddressSanitizer keep nothing, so that it sees every block.
// Internal to string/.
#pragma once

#include <cstddef>

// The classes kept: 64, 128, 256, 512 and 1024 bytes, this many blocks each.
inline constexpr size_t kLargestCachedBlock = 1024;
inline constexpr int kCachedBlocksPerClass = 4;

// A kept block of exactly `classBytes` bytes, or null when there is none.
void* TakeCachedBlock(size_t classBytes);

// Keeps `block` (of `classBytes` bytes) for a later TakeCachedBlock; false,
// keeping nothing, when its class is not kept or already full, or when the
// thread is ending.
bool KeepCachedBlock(void* block, size_t classBytes);
