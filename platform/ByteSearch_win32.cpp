// Byte search on Windows, whose C run-time has no memmem: the standard
// library's Boyer-Moore-Horspool search.
#include "platform/ByteSearch.h"

#include <algorithm>
#include <functional>

const char* FindBytes(const char* data, size_t size, std::string_view key) {
  const char* end = data + size;
  const char* hit = std::search(
      data, end,
      std::boyer_moore_horspool_searcher(key.begin(), key.end()));
  return hit == end && !key.empty() ? nullptr : hit;
}
