// The first occurrence of a byte string inside a buffer: the version search's
// inner loop, so each system uses its fastest search (glibc's memmem on
// Linux).
#pragma once

#include <cstddef>
#include <string_view>

// The first occurrence of `key` in the `size` bytes at `data` (NULs are
// bytes like any other); null when it does not occur. An empty key occurs
// at `data`.
const char* FindBytes(const char* data, size_t size, std::string_view key);
