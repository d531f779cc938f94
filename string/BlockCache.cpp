// The per-thread cache of small LibString blocks (see BlockCache.h).
#include "string/BlockCache.h"

#include <bit>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCaching = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCaching = false;
#else
constexpr bool kCaching = true;
#endif
#else
constexpr bool kCaching = true;
#endif

constexpr size_t kSmallestClass = 64;
constexpr int kClasses = std::countr_zero(kLargestCachedBlock) -
                         std::countr_zero(kSmallestClass) + 1;

// The kept blocks; plain data, so that it may still be looked at while the
// thread's objects are being destroyed.
struct KeptBlocks {
  void* blocks[kClasses][kCachedBlocksPerClass];
  int counts[kClasses];
  bool closed;  // the thread is ending: nothing more is kept
};
thread_local KeptBlocks t_kept{};

// Returns the kept blocks to the heap when the thread ends; blocks freed
// after that (strings destroyed later) go straight to the heap.
struct Closer {
  ~Closer() {
    t_kept.closed = true;
    for (int c = 0; c < kClasses; ++c) {
      while (t_kept.counts[c] > 0) {
        ::operator delete(t_kept.blocks[c][--t_kept.counts[c]]);
      }
    }
  }
};

// The class index of a block size, or -1 when the size is not kept.
int ClassOf(size_t classBytes) {
  if (classBytes < kSmallestClass || classBytes > kLargestCachedBlock ||
      (classBytes & (classBytes - 1)) != 0) {
    return -1;
  }
  return std::countr_zero(classBytes) - std::countr_zero(kSmallestClass);
}

}  // namespace

void* TakeCachedBlock(size_t classBytes) {
  if (!kCaching) return nullptr;
  const int c = ClassOf(classBytes);
  if (c < 0 || t_kept.counts[c] == 0) return nullptr;
  return t_kept.blocks[c][--t_kept.counts[c]];
}

bool KeepCachedBlock(void* block, size_t classBytes) {
  if (!kCaching) return false;
  const int c = ClassOf(classBytes);
  if (c < 0 || t_kept.closed || t_kept.counts[c] == kCachedBlocksPerClass)
    return false;
  // The first block kept on a thread arms the closer that returns them.
  static thread_local Closer closer;
  (void)closer;
  t_kept.blocks[c][t_kept.counts[c]++] = block;
  return true;
}
