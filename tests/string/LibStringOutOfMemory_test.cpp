// Allocation failure inside LibString operations: std::bad_alloc reaches
// the caller and the string still holds its previous content and block.
// This program replaces the global allocator with one that can be told to
// fail its next allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "string/BlockCache.h"
#include "string/LibString.h"

namespace {
bool g_failNextAllocation = false;
}  // namespace

void* operator new(std::size_t size) {
  if (g_failNextAllocation) {
    g_failNextAllocation = false;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size != 0 ? size : 1)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

// Returns every block the string type keeps for reuse to the heap.
void EmptyBlockCache() {
  for (size_t bytes = 64; bytes <= kLargestCachedBlock; bytes *= 2) {
    while (void* block = TakeCachedBlock(bytes)) ::operator delete(block);
  }
}

TEST(LibStringOutOfMemory, FailedOperationsKeepThePreviousContent) {
  const struct {
    const char* name;
    std::function<void(LibString&)> operation;
  } cases[] = {
      {"assign", [](LibString& s) { s = "a longer replacement text"; }},
      {"append", [](LibString& s) { s += "grows past the area"; }},
      {"append self", [](LibString& s) { s += s; }},
      {"assign chars", [](LibString& s) { s.AssignChars('x', 40); }},
      {"repeat", [](LibString& s) { s *= 3; }},
      {"empty", [](LibString& s) { s.Empty(); }},
      {"keep left", [](LibString& s) { s.KeepLeft(3); }},
      {"prepend", [](LibString& s) { s.Prepend(">> a prefix of twenty: "); }},
      {"load resource", [](LibString& s) { s.LoadFromResource({1}); }},
      {"or null", [](LibString& s) { s.AssignOrNull(nullptr, 2); }},
  };
  // Long enough that every operation above needs a block of another size
  // class, so none of them can keep the one it has.
  const std::string original(200, 'o');
  const char* const kOriginal = original.c_str();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibString s(kOriginal);
    s.SetLocale(25, 1);
    const char* block = s.GetText();
    EmptyBlockCache();  // so that every block the operation needs is new
    g_failNextAllocation = true;
    EXPECT_THROW(c.operation(s), std::bad_alloc);
    g_failNextAllocation = false;
    EXPECT_EQ(s.GetText(), block);
    EXPECT_STREQ(s.GetText(), kOriginal);
    EXPECT_EQ(s.GetLength(), 200);
    EXPECT_EQ(s.GetLocale(), 0x0419u);
  }
}

}  // namespace
