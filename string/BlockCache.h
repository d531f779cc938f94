// A few freed LibString blocks of the small size classes, kept per thread
// for the next block of the same class. A converter's result, a copy or a
// temporary string usually frees a block of the class the next one needs;
// taking it back costs a few instructions where the heap costs a hundred,
// so the taking and keeping are inline. Builds under AddressSanitizer keep
// nothing, so that it sees every block. Internal to string/.
#pragma once

#include <bit>
#include <cstddef>

// The classes kept: 64, 128, 256, 512 and 1024 bytes, this many blocks each.
inline constexpr size_t kSmallestCachedBlock = 64;
inline constexpr size_t kLargestCachedBlock = 1024;
inline constexpr int kCachedBlocksPerClass = 4;

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCachingBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kCachingBlocks = false;
#else
inline constexpr bool kCachingBlocks = true;
#endif
#else
inline constexpr bool kCachingBlocks = true;
#endif

// The kept blocks of one thread; plain data with a constant initialiser, so
// that the inline functions reach it without a call, and so that it may
// still be looked at while the thread's objects are being destroyed.
struct KeptBlocks {
  static constexpr int kClasses = std::countr_zero(kLargestCachedBlock) -
                                  std::countr_zero(kSmallestCachedBlock) + 1;
  enum State : int { kUnarmed, kArmed, kClosed };
  void* blocks[kClasses][kCachedBlocksPerClass];
  int counts[kClasses];
  State state;  // armed: the thread's end returns the kept blocks
};
inline thread_local KeptBlocks t_keptBlocks{};

// Arms the return of the kept blocks at the thread's end; false once the
// thread is ending, when nothing more may be kept.
bool ArmBlockCache();

// The class index of a block size, or -1 when the size is not kept.
inline int CachedClassOf(size_t classBytes) {
  if (classBytes < kSmallestCachedBlock || classBytes > kLargestCachedBlock ||
      (classBytes & (classBytes - 1)) != 0) {
    return -1;
  }
  return std::countr_zero(classBytes) -
         std::countr_zero(kSmallestCachedBlock);
}

// A kept block of exactly `classBytes` bytes, or null when there is none.
inline void* TakeCachedBlock(size_t classBytes) {
  if (!kCachingBlocks) return nullptr;
  const int c = CachedClassOf(classBytes);
  if (c < 0) return nullptr;
  KeptBlocks& kept = t_keptBlocks;
  if (kept.counts[c] == 0) return nullptr;
  return kept.blocks[c][--kept.counts[c]];
}

// Keeps `block` (of `classBytes` bytes) for a later TakeCachedBlock; false,
// keeping nothing, when its class is not kept or already full, or when the
// thread is ending.
inline bool KeepCachedBlock(void* block, size_t classBytes) {
  if (!kCachingBlocks) return false;
  const int c = CachedClassOf(classBytes);
  if (c < 0) return false;
  KeptBlocks& kept = t_keptBlocks;
  if (kept.state != KeptBlocks::kArmed && !ArmBlockCache()) return false;
  if (kept.counts[c] == kCachedBlocksPerClass) return false;
  kept.blocks[c][kept.counts[c]++] = block;
  return true;
}
