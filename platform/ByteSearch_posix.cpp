// Byte search on Linux: glibc's memmem.
#include "platform/ByteSearch.h"

#include <string.h>

const char* FindBytes(const char* data, size_t size, std::string_view key) {
  return static_cast<const char*>(memmem(data, size, key.data(), key.size()));
}
