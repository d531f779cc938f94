// The per-thread cache of small LibString blocks (see BlockCache.h): the
// return of the kept blocks when a thread ends.
#include "string/BlockCache.h"

#include <new>

namespace {

// Returns the kept blocks to the heap when the thread ends; blocks freed
// after that (strings destroyed later) go straight to the heap.
struct Closer {
  ~Closer() {
    KeptBlocks& kept = t_keptBlocks;
    kept.state = KeptBlocks::kClosed;
    for (int c = 0; c < KeptBlocks::kClasses; ++c) {
      while (kept.counts[c] > 0) {
        ::operator delete(kept.blocks[c][--kept.counts[c]]);
      }
    }
  }
};

}  // namespace

bool ArmBlockCache() {
  if (t_keptBlocks.state == KeptBlocks::kClosed) return false;
  // The first block kept on a thread arms the closer that returns them.
  static thread_local Closer closer;
  (void)closer;
  t_keptBlocks.state = KeptBlocks::kArmed;
  return true;
}
