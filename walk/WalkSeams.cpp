// The hook of WalkSeams.h.
#include "walk/WalkSeams.h"

#include <atomic>

namespace {

std::atomic<FolderListedHook> g_folderListed{nullptr};

}  // namespace

void SetFolderListedHookForTests(FolderListedHook hook) {
  g_folderListed.store(hook, std::memory_order_release);
}

void FolderListed(const std::string& folderPath) {
  // One load into a local: a hook removed by another thread meanwhile cannot turn null between the
  // test and the call.
  if (FolderListedHook hook = g_folderListed.load(std::memory_order_acquire)) {
    hook(folderPath);
  }
}
