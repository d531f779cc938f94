// Fuzz target of the master-header entry reader: for any header text, fed in
// pieces of any sizes, the names found for crt\, api\ and mfc\ must equal
// those of a plain reader of the whole text, and the memory taken while
// feeding must not grow with the text (only with the names kept).
//
// Input: a flags byte (all of bits 0-5: repeat the text to 48 KiB), two bytes
// seeding the piece sizes, then the header text.
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "catalogue/EntryNames.h"
#include "fuzz/FuzzBytes.h"

namespace {

const char* const kCategoryPaths[] = {"crt\\", "api\\", "mfc\\"};

std::atomic<bool> g_counting{false};
std::atomic<size_t> g_allocated{0};

void CountMalloc(const volatile void*, size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocated += size;
}
void IgnoreFree(const volatile void*) {}

bool EndsName(char ch) {
  return ch == '\\' || ch == '\r' || ch == '\n' || ch == '"' || ch == '<' ||
         ch == '>';
}

// The rules read straight off the whole text: the text ends at its first
// NUL and "/" counts as "\"; after each occurrence of the path the name
// runs to the next name-ending byte, and only a "\" there makes it an entry
// (a line end, quote, angle bracket or the end of the text names a file).
// The next search starts where the name starts.
std::vector<std::string> ReferenceNames(std::string text,
                                        const std::string& path) {
  text.resize(std::strlen(text.c_str()));
  std::replace(text.begin(), text.end(), '/', '\\');
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (size_t at = text.find(path); at != std::string::npos;
       at = text.find(path, at)) {
    at += path.size();
    size_t end = at;
    while (end < text.size() && !EndsName(text[end])) ++end;
    if (end == text.size() || text[end] != '\\') continue;
    std::string name = text.substr(at, end - at);
    if (name.empty() || name.size() > EntryNameScanner::MAX_ENTRY_NAME) {
      continue;
    }
    if (seen.insert(name).second) names.push_back(name);
  }
  return names;
}

std::string HeaderText(FuzzBytes& input, bool repeat) {
  std::string text(input.Rest());
  if (repeat && !text.empty()) {
    const std::string once = text;
    while (text.size() < 48 * 1024) text += once;
  }
  return text;
}

// Feeds `text` in pieces to a scanner of all three paths, counting what is
// allocated meanwhile.
size_t FeedInPieces(const std::string& text, PieceSizes sizes,
                    EntryNameScanner& scanner) {
  g_allocated = 0;
  g_counting = true;
  for (size_t at = 0; at < text.size();) {
    const size_t piece = std::min(sizes.Next(), text.size() - at);
    if (!scanner.Feed(std::string_view(text).substr(at, piece))) break;
    at += piece;
  }
  g_counting = false;
  return g_allocated;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes input(data, size);
  const uint8_t flags = input.Byte();
  const uint16_t seed = input.Word();
  const std::string text = HeaderText(input, (flags & 63) == 63);

  EntryNameScanner scanner(
      {kCategoryPaths[0], kCategoryPaths[1], kCategoryPaths[2]});
  const size_t allocated =
      FeedInPieces(text, PieceSizes(seed, 64 * 1024), scanner);

  size_t namesCost = 0;
  for (size_t i = 0; i < 3; ++i) {
    const std::vector<std::string> expected =
        ReferenceNames(text, kCategoryPaths[i]);
    FuzzCheck(scanner.Names(i) == expected, "pieces differ from whole text");
    for (const std::string& name : expected) namesCost += 256 + 4 * name.size();
  }
  FuzzCheck(allocated <= 24 * 1024 + namesCost,
            "memory grows with the text, not with the names");

  // The whole-text entry point must agree as well.
  if (text.size() <= 4096) {
    FuzzCheck(FindEntryNames(text.c_str(), kCategoryPaths[0]) ==
                ReferenceNames(text, kCategoryPaths[0]),
              "FindEntryNames differs from the reference");
  }
  return 0;
}
