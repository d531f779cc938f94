// The program's string resources: a compiled-in table of (id, text) pairs.
// The program registers its own table at start-up and tests register theirs;
// LibString::LoadFromResource and the resource forms of Format and Scan read
// texts through LoadStringResource.
#pragma once

#include <cstddef>
#include <cstdint>

struct StringResource {
  uint32_t id;
  const char* text;
};

// Makes `entries` the table that lookups search; the entries must outlive
// every lookup. A null table or a count of 0 leaves no table registered.
void RegisterStringTable(const StringResource* entries, size_t count);

// Copies at most bufferSize - 1 characters of the text with that id into
// `buffer`, terminates it and returns the number copied; 0 when the id has
// no text or the buffer is null or has no room.
int LoadStringResource(uint32_t id, char* buffer, int bufferSize);
