// The registered string table and its lookup by id.
#include "platform/StringResources.h"

#include <cstring>

namespace {

const StringResource* g_table = nullptr;
size_t g_tableSize = 0;

const char* FindResourceText(uint32_t id) {
  for (size_t i = 0; i < g_tableSize; ++i) {
    // With duplicate ids the first entry wins.
    if (g_table[i].id == id) return g_table[i].text;
  }
  return nullptr;
}

}  // namespace

void RegisterStringTable(const StringResource* entries, size_t count) {
  // Either both globals are set or the size is 0, so FindResourceText can index the table without
  // a null check.
  g_table = count > 0 ? entries : nullptr;
  g_tableSize = entries != nullptr ? count : 0;
}

int LoadStringResource(uint32_t id, char* buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return 0;
  const char* text = FindResourceText(id);
  size_t length = text != nullptr ? strlen(text) : 0;
  // Room is kept for the terminator: "Hello" with a bufferSize of 4 is cut to "Hel" and returns 3.
  if (length > static_cast<size_t>(bufferSize - 1)) length = bufferSize - 1;
  memcpy(buffer, text != nullptr ? text : "", length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
